#!/usr/bin/env bash
# The story road of orvi_story.script in a real window under a virtual
# display, with a screenshot of a dialogue step and one of the choices; each
# must hold a picture (many colours, not one blank fill) and the two must
# differ. Exits 77 (skipped) when no virtual display can be started.
#
#   orvi_story_window.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="$1"
command -v xvfb-run >/dev/null && command -v ffmpeg >/dev/null || { echo "window road: no xvfb-run or ffmpeg" >&2; exit 77; }
work="$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-story-window-XXXXXX")"
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT

# The headless road's script with the two screenshots.
awk -v dir="$work" '
  { print }
  /^expect-text plot\/contentText 你也常來/ { print "wait 0.3"; print "screenshot " dir "/dialogue.png" }
  /^expect-text selectList\/OrviUiStroyPlotSelectListBtn_0/ { print "wait 0.3"; print "screenshot " dir "/choices.png" }
' "$root/tests/app/road/orvi_story.script" >"$work/window.script"

cat >"$work/run.sh" <<RUN
#!/usr/bin/env bash
set -u
"$build/app/kelvaro-bench-server" --content "$root/assets/sample" --data-dir "$work/server" --games 1 \\
  --scenario "$root/assets/sample/scenarios/orvi_story.json" --print-ports --exit-with-parent \$\$ \\
  >"$work/ports" 2>"$work/server.log" &
server=\$!
for _ in \$(seq 100); do grep -q '^ready\$' "$work/ports" 2>/dev/null && break; sleep 0.1; done
port="\$(sed -n 's/^login_port=//p' "$work/ports")"
# A display driver the window loads and unloads leaves a few allocations
# that no stack can name; leaks are checked by the headless road.
ASAN_OPTIONS="\${ASAN_OPTIONS:-}:detect_leaks=0" \\
  "$build/app/kelvaro" --window --screen 1280x720 --max-seconds 90 --packed-dir "$root/assets" --data-dir "$work/client" \\
  --login-server "127.0.0.1:\$port" --script "$work/window.script" >"$work/client.log" 2>&1
status=\$?
kill -TERM \$server 2>/dev/null
wait \$server 2>/dev/null
exit \$status
RUN
chmod +x "$work/run.sh"
if ! xvfb-run -a -s "-screen 0 1280x960x24" "$work/run.sh"; then
  grep -v '^log:' "$work/client.log" | tail -20 >&2 || true
  grep -q "no display" "$work/client.log" 2>/dev/null && exit 77
  echo "window road: the client failed" >&2
  exit 1
fi

# Distinct colours of a screenshot, read back through ffmpeg as raw RGB.
colours() {
  ffmpeg -nostdin -hide_banner -loglevel error -i "$1" -f rawvideo -pix_fmt rgb24 - |
    python3 -c 'import sys; d = sys.stdin.buffer.read(); print(len({d[i:i + 3] for i in range(0, len(d), 3)}))'
}
for shot in dialogue choices; do
  [[ -s "$work/$shot.png" ]] || { echo "window road: no $shot screenshot" >&2; exit 1; }
  n="$(colours "$work/$shot.png")"
  [[ "$n" -ge 64 ]] || { echo "window road: the $shot screenshot is blank ($n colours)" >&2; exit 1; }
done
cmp -s "$work/dialogue.png" "$work/choices.png" && { echo "window road: both screenshots are the same" >&2; exit 1; }
echo "window road: ok"
