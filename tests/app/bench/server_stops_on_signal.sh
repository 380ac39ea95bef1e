#!/usr/bin/env bash
# kelvaro-bench-server reports its ports, answers on them, and ends cleanly
# (exit 0) on SIGINT and on SIGTERM.
set -euo pipefail
server="$1"
content="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for sig in INT TERM; do
  "$server" --content "$content" --data-dir "$work/data" --print-ports >"$work/ports" &
  pid=$!
  for _ in $(seq 100); do grep -q '^ready$' "$work/ports" && break; sleep 0.1; done
  grep -q '^ready$' "$work/ports" || { echo "no ports reported"; kill -KILL $pid; exit 1; }
  http_port="$(sed -n 's/^http_port=//p' "$work/ports")"
  curl -sf "http://127.0.0.1:$http_port/AndroidConfigGG2p5/languageInfo?ver=1" -o /dev/null ||
    { echo "resource server not answering"; kill -KILL $pid; exit 1; }
  kill -$sig $pid
  set +e
  wait $pid
  status=$?
  set -e
  [[ $status == 0 ]] || { echo "exit $status after SIG$sig"; exit 1; }
done
# A bad flag is refused with exit 2.
set +e
"$server" --games 3 --content "$content" --data-dir "$work/data" 2>/dev/null
status=$?
set -e
[[ $status == 2 ]] || { echo "bad flag: exit $status"; exit 1; }
echo ok
