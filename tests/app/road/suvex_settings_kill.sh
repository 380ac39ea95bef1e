#!/usr/bin/env bash
# The Suvex volumes survive a killed client: a headless kelvaro against the
# bench server opens the settings, drags both sliders and sends a gift code;
# as soon as the game server has that request the client is killed with
# SIGKILL. A second client in the same data folder opens the settings again
# and its sliders stand where the first one left them.
#
#   suvex_settings_kill.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="$1"
here="$root/tests/app/road"
work="$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-kill-XXXXXX")"
server_pid=""
client_pid=""
cleanup() {
  local status=$?
  trap - EXIT INT TERM
  [[ -n "$client_pid" ]] && kill -KILL "$client_pid" 2>/dev/null || true
  if [[ -n "$server_pid" ]]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  if [[ $status != 0 ]]; then
    for log in "$work"/*.log; do [[ -f "$log" ]] && { echo "---- $(basename "$log")"; cat "$log"; }; done
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$work/server" "$work/client"
frames="$work/frames.jsonl"
"$build/app/kelvaro-bench-server" --content "$root/assets/sample" --data-dir "$work/server" --games 2 \
  --scenario "$root/assets/sample/scenarios/orvi.json" \
  --game-scenario "$root/assets/sample/scenarios/suvex_settings.json" \
  --frame-log "$frames" --print-ports --exit-with-parent $$ >"$work/ports" 2>>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do
  grep -q '^ready$' "$work/ports" 2>/dev/null && break
  sleep 0.1
done
grep -q '^ready$' "$work/ports" || { echo "kill: the bench server did not start" >&2; exit 1; }
login_port="$(sed -n 's/^login_port=//p' "$work/ports")"

client() {
  "$build/app/kelvaro" --headless --fps 120 --max-seconds 90 --packed-dir "$root/assets" \
    --data-dir "$work/client" --login-server "127.0.0.1:$login_port" --script "$1"
}

# Run 1: killed once the gift code has reached the server.
client "$here/suvex_settings_kill_1.script" >"$work/run1.log" 2>&1 &
client_pid=$!
for _ in $(seq 600); do
  grep -q '"applykey":"KILL-NOW"' "$frames" 2>/dev/null && break
  kill -0 "$client_pid" 2>/dev/null || { echo "kill: run 1 ended before its gift code" >&2; exit 1; }
  sleep 0.1
done
grep -q '"applykey":"KILL-NOW"' "$frames" || { echo "kill: no gift code reached the server" >&2; exit 1; }
kill -KILL "$client_pid"
set +e
wait "$client_pid"
status=$?
set -e
client_pid=""
[[ $status == 137 ]] || { echo "kill: run 1 ended with $status, not by SIGKILL" >&2; exit 1; }

# The values run 1 showed before it died.
music1="$(sed -nE 's/^ *musicSlider \[[^]]*\] ([0-9.]+)$/\1/p' "$work/run1.log" | tail -n1)"
sound1="$(sed -nE 's/^ *soundSlider \[[^]]*\] ([0-9.]+)$/\1/p' "$work/run1.log" | tail -n1)"
[[ -n "$music1" && -n "$sound1" ]] || { echo "kill: run 1 dumped no slider values" >&2; exit 1; }
awk -v m="$music1" -v s="$sound1" 'BEGIN { exit !(m < 0.9 && s < 0.9 && m != s) }' ||
  { echo "kill: the drags left music $music1 and sound $sound1" >&2; exit 1; }

# Run 2: a new client over the same folder.
client "$here/suvex_settings_kill_2.script" >"$work/run2.log" 2>&1 || { echo "kill: run 2 failed" >&2; exit 1; }
music2="$(sed -nE 's/^ *musicSlider \[[^]]*\] ([0-9.]+)$/\1/p' "$work/run2.log" | tail -n1)"
sound2="$(sed -nE 's/^ *soundSlider \[[^]]*\] ([0-9.]+)$/\1/p' "$work/run2.log" | tail -n1)"
[[ "$music2" == "$music1" && "$sound2" == "$sound1" ]] ||
  { echo "kill: after the kill music $music2 sound $sound2, before it $music1 $sound1" >&2; exit 1; }
echo "kill: ok (music $music1, sound $sound1)"
