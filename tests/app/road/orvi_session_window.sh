#!/usr/bin/env bash
# The whole Orvi session (orvi_session.script on the default scenario) in a
# real window under a virtual display: every screenshot line of the script
# lands in OUT_DIR, and each capture must be a picture and differ from the
# one before it. Skipped (exit 77) without xvfb-run.
#
#   orvi_session_window.sh BUILD_DIR OUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="$1" out="$2"
command -v xvfb-run >/dev/null || { echo "window: no xvfb-run, skipped"; exit 77; }
work="$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-window-XXXXXX")"
mkdir -p "$work/server" "$work/client" "$out"
rm -f "$out"/*.png
server_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$build/app/kelvaro-bench-server" --content "$root/assets/sample" --data-dir "$work/server" \
  --scenario "$root/assets/sample/scenarios/orvi.json" --guide-step 3 --print-ports --exit-with-parent $$ >"$work/ports" &
server_pid=$!
for _ in $(seq 100); do grep -q '^ready$' "$work/ports" 2>/dev/null && break; sleep 0.1; done
grep -q '^ready$' "$work/ports" || { echo "window: the bench server did not start" >&2; exit 1; }
port="$(sed -n 's/^login_port=//p' "$work/ports")"
sed "s|^screenshot /tmp/kelvaro_orvi_session_\(.*\)\.png$|screenshot $out/\1.png|" \
  "$here/orvi_session.script" >"$work/window.script"
# Leak checks stay with the headless road (a display library loses a few
# bytes it unloads at exit).
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
  xvfb-run -a -s "-screen 0 1280x960x24" \
  "$build/app/kelvaro" --window --packed-dir "$root/assets" --data-dir "$work/client" \
  --login-server "127.0.0.1:$port" --script "$work/window.script" --screen 1280x720
mapfile -t shots < <(sed -n "s|^screenshot \($out/.*\.png\)$|\1|p" "$work/window.script")
[[ ${#shots[@]} -gt 0 ]] || { echo "window: the script takes no screenshot" >&2; exit 1; }
python3 "$here/check_screenshots.py" "${shots[@]}"
