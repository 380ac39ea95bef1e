#!/usr/bin/env bash
# One road through the launcher as a user takes it: starts kelvaro-bench-server
# on 127.0.0.1 over the sample content, runs the headless client once per
# --run script against it (all runs share one client data folder and one
# server, so accounts and downloads carry over), then checks what the runs
# printed and what the data folder holds. The server is stopped on every exit.
#
#   run_road.sh --build DIR [--games 1|2] [--server-flag FLAG]... [--client-flag FLAG]...
#               --run SCRIPT [--run SCRIPT | --run-elsewhere SCRIPT]...
#               [--expect-output N REGEX]... [--reject-output N REGEX]...
#               [--count-output N REGEX COUNT]... [--no-data-file NAME]...
#               [--data-file-equals NAME FILE]... [--data-files-from SUBDIR DIR]...
#               [--strip-content-after N]
#               [--expect-frames REGEX]... [--expect-frame-log REGEX]...
#               [--keep-work DIR] [--fps N]
#
# --client-flag passes FLAG to every client run (--game-one-client orvi: the
# Orvi client plays game 1).
# --run-elsewhere runs in a data folder of its own, as another machine would.
# N is the 1-based run; REGEX is grep -E over that run's output. --no-data-file
# fails if a file matching that name (a find -name pattern) lies anywhere under
# the shared client data folder; --data-file-equals fails if NAME is there and
# differs from FILE; --data-files-from fails unless every file under SUBDIR of
# the data folder is byte for byte one of the files under DIR.
# --expect-frames fails unless the names of the frames the game server
# received, heartbeats left out, joined by single spaces into one line, match
# REGEX (grep -E). --expect-frame-log fails unless a line of the game
# server's frame log (one JSON object a frame, fields included) matches REGEX.
# --strip-content-after N restarts the server after run N (same accounts, same
# ports) over the same manifest with every content file removed, so any
# download in a later run fails. --keep-work works in DIR (new or empty) and
# keeps it, to look at afterwards.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build=""
games=1
server_flags=()
client_flags=()
runs=()
checks=()
keep=""
fps=120
strip_after=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build="$2"; shift ;;
    --games) games="$2"; shift ;;
    --server-flag) server_flags+=("$2"); shift ;;
    --client-flag) client_flags+=("$2"); shift ;;
    --run) runs+=("client:$2"); shift ;;
    --run-elsewhere) runs+=("client-$((${#runs[@]} + 1)):$2"); shift ;;
    --expect-output | --reject-output) checks+=("$1" "$2" "$3"); shift 2 ;;
    --count-output) checks+=("$1" "$2" "$3" "$4"); shift 3 ;;
    --no-data-file) checks+=("$1" "$2"); shift ;;
    --expect-frames | --expect-frame-log) checks+=("$1" "$2"); server_flags+=(--frame-log "@FRAMES@"); shift ;;
    --data-file-equals | --data-files-from) checks+=("$1" "$2" "$3"); shift 2 ;;
    --strip-content-after) strip_after="$2"; shift ;;
    --keep-work) keep="$2"; shift ;;
    --fps) fps="$2"; shift ;;
    *) echo "road: unknown flag $1" >&2; exit 2 ;;
  esac
  shift
done
[[ -n "$build" && ${#runs[@]} -gt 0 ]] || { echo "road: --build and --run are required" >&2; exit 2; }

if [[ -n "$keep" ]]; then
  work="$keep"
  mkdir -p "$work"
  [[ -z "$(ls -A "$work")" ]] || { echo "road: $work is not empty" >&2; exit 2; }
else
  work="$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-road-XXXXXX")"
fi
mkdir -p "$work/server" "$work/client"
ports="$work/ports"
frames="$work/frames.jsonl"
for i in "${!server_flags[@]}"; do [[ "${server_flags[$i]}" == "@FRAMES@" ]] && server_flags[$i]="$frames"; done

server_pid=""
cleanup() {
  local status=$?
  trap - EXIT INT TERM
  if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
    kill -TERM "$server_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$server_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$server_pid" 2>/dev/null || true
  fi
  if [[ -n "$server_pid" ]]; then wait "$server_pid" 2>/dev/null || true; fi
  if [[ $status != 0 ]]; then
    for log in "$work"/run*.log; do
      [[ -f "$log" ]] && { echo "---- $(basename "$log") (lines cut at 400 characters)"; cut -c1-400 "$log"; }
    done
    [[ -f "$work/server.log" ]] && { echo "---- server.log"; cat "$work/server.log"; }
  fi
  [[ -z "$keep" ]] && rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

start_server() {
  local content="$1"
  shift
  : >"$ports"
  "$build/app/kelvaro-bench-server" --content "$content" --data-dir "$work/server" --games "$games" "$@" \
    --print-ports --exit-with-parent $$ ${server_flags[@]+"${server_flags[@]}"} >"$ports" 2>>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 100); do
    grep -q '^ready$' "$ports" 2>/dev/null && break
    kill -0 "$server_pid" 2>/dev/null || { echo "road: the bench server did not start" >&2; exit 1; }
    sleep 0.1
  done
  grep -q '^ready$' "$ports" || { echo "road: the bench server did not report its ports" >&2; exit 1; }
  login_port="$(sed -n 's/^login_port=//p' "$ports")"
  game_port="$(sed -n 's/^game_port=//p' "$ports")"
  http_port="$(sed -n 's/^http_port=//p' "$ports")"
}

stop_server() {
  kill -TERM "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}

start_server "$root/assets/sample"

n=0
for entry in "${runs[@]}"; do
  n=$((n + 1))
  data="$work/${entry%%:*}"
  script="${entry#*:}"
  set +e
  "$build/app/kelvaro" --headless --fps "$fps" --max-seconds 60 --log-detail --packed-dir "$root/assets" \
    --data-dir "$data" --login-server "127.0.0.1:$login_port" --script "$script" ${client_flags[@]+"${client_flags[@]}"} \
    >"$work/run$n.log" 2>&1
  status=$?
  set -e
  if [[ $status != 0 ]]; then
    # The failure first: the whole logs below can be long.
    echo "road: run $n ($script) exited $status" >&2
    grep -A3 -E '^(script line|kelvaro:|==[0-9]+==ERROR)' "$work/run$n.log" | grep -v '^kelvaro: headless' >&2 || true
    exit 1
  fi
  if [[ $n == "$strip_after" ]]; then
    stop_server
    mkdir -p "$work/stripped"
    cp "$root/assets/sample/manifest.json" "$work/stripped/"
    # The same ports: the client keys its cache by the content URL.
    start_server "$work/stripped" --login-port "$login_port" --game-port "$game_port" --http-port "$http_port"
  fi
done

i=0
while [[ $i -lt ${#checks[@]} ]]; do
  kind="${checks[$i]}"
  case "$kind" in
    --expect-output)
      log="$work/run${checks[$((i + 1))]}.log" regex="${checks[$((i + 2))]}"
      grep -Eq -- "$regex" "$log" || { echo "road: run ${checks[$((i + 1))]} printed no line matching: $regex" >&2; exit 1; }
      i=$((i + 3)) ;;
    --reject-output)
      log="$work/run${checks[$((i + 1))]}.log" regex="${checks[$((i + 2))]}"
      if grep -Eq -- "$regex" "$log"; then
        echo "road: run ${checks[$((i + 1))]} printed a line matching: $regex" >&2
        grep -E -- "$regex" "$log" >&2
        exit 1
      fi
      i=$((i + 3)) ;;
    --count-output)
      log="$work/run${checks[$((i + 1))]}.log" regex="${checks[$((i + 2))]}" want="${checks[$((i + 3))]}"
      got="$(grep -Ec -- "$regex" "$log" || true)"
      [[ "$got" == "$want" ]] || { echo "road: run ${checks[$((i + 1))]}: $got lines match $regex, want $want" >&2; exit 1; }
      i=$((i + 4)) ;;
    --expect-frames)
      # One JSON object a line; its own name and number close it (keys in order).
      names="$(sed -nE 's/.*"name":"([^"]*)","number":-?[0-9]+,"seq":[0-9]+\}$/\1/p' "$frames" 2>/dev/null |
        grep -vx CS_SESSION_HB | paste -sd' ' - || true)"
      grep -Eq -- "${checks[$((i + 1))]}" <<<"$names" ||
        { echo "road: the game server received: $names" >&2; echo "road: not matching: ${checks[$((i + 1))]}" >&2; exit 1; }
      i=$((i + 2)) ;;
    --expect-frame-log)
      grep -Eq -- "${checks[$((i + 1))]}" "$frames" 2>/dev/null ||
        { echo "road: no frame log line matches: ${checks[$((i + 1))]}" >&2; cat "$frames" >&2 || true; exit 1; }
      i=$((i + 2)) ;;
    --no-data-file)
      found="$(find "$work/client" -name "${checks[$((i + 1))]}" -type f)"
      [[ -z "$found" ]] || { echo "road: the client data folder keeps $found" >&2; exit 1; }
      i=$((i + 2)) ;;
    --data-file-equals)
      file="$work/client/${checks[$((i + 1))]}"
      if [[ -e "$file" ]] && ! cmp -s "$file" "${checks[$((i + 2))]}"; then
        echo "road: the client keeps ${checks[$((i + 1))]} unlike ${checks[$((i + 2))]}" >&2
        exit 1
      fi
      i=$((i + 3)) ;;
    --data-files-from)
      known="$(find "${checks[$((i + 2))]}" -type f -exec md5sum {} + | cut -d' ' -f1 | sort -u)"
      while IFS= read -r -d '' file; do
        sum="$(md5sum "$file" | cut -d' ' -f1)"
        grep -qx "$sum" <<<"$known" || { echo "road: the client keeps $file, unlike any served file" >&2; exit 1; }
      done < <(find "$work/client/${checks[$((i + 1))]}" -type f -print0)
      i=$((i + 3)) ;;
  esac
done
echo "road: ok (${#runs[@]} run(s))"
