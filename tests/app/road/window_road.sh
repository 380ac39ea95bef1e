#!/usr/bin/env bash
# A road in a real window under a virtual display: the road's script runs
# against its scenario (assets/sample/scenarios/NAME.json for NAME.script)
# with the screenshot lines of NAME.window.sed, and each capture must be a
# picture (many colours, little black), not a blank window. Skipped (exit 77)
# without xvfb-run.
#
#   window_road.sh BUILD_DIR SCRIPT OUT_DIR [GAMES [CLIENT_FLAG...]]
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="$1" script="$2" out="$3" games="${4:-1}"
client_flags=("${@:5}")
name="$(basename "$script" .script)"
command -v xvfb-run >/dev/null || { echo "window: no xvfb-run, skipped"; exit 77; }
work="$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-window-XXXXXX")"
mkdir -p "$work/server" "$work/client" "$out"
server_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill -TERM "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
"$build/app/kelvaro-bench-server" --content "$root/assets/sample" --data-dir "$work/server" --games "$games" \
  --scenario "$root/assets/sample/scenarios/$name.json" --print-ports --exit-with-parent $$ >"$work/ports" &
server_pid=$!
for _ in $(seq 100); do grep -q '^ready$' "$work/ports" 2>/dev/null && break; sleep 0.1; done
grep -q '^ready$' "$work/ports" || { echo "window: the bench server did not start" >&2; exit 1; }
port="$(sed -n 's/^login_port=//p' "$work/ports")"
# The road's script with its captures in OUT_DIR: NAME.window.sed beside
# this file adds or redirects the screenshot lines (@OUT@ is OUT_DIR).
sed "s|@OUT@|$out|g" "$(dirname "$0")/$name.window.sed" >"$work/edits.sed"
sed -f "$work/edits.sed" "$script" >"$work/window.script"
# Leak checks stay with the headless road: a windowed client under Xvfb loses
# 240 bytes inside a display library it unloads at exit, whatever it shows.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1280x960x24" \
  "$build/app/kelvaro" --window --packed-dir "$root/assets" --data-dir "$work/client" \
  --login-server "127.0.0.1:$port" --script "$work/window.script" --screen 1280x720 ${client_flags[@]+"${client_flags[@]}"}
python3 - "$out" "$work/window.script" <<'PY'
import struct, sys, zlib, os
def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            bpp = {2: 3, 6: 4}[ctype]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, rows, prev = zlib.decompress(idat), [], bytearray(w * bpp)
    stride = w * bpp
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            pr = a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else (b if abs(p - b) <= abs(p - c) else c)
            line[i] = (line[i] + (0, a, b, (a + b) // 2, pr)[f]) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows
bad = 0
names = [line.split()[1] for line in open(sys.argv[2]) if line.startswith("screenshot " + sys.argv[1] + "/")]
if not names:
    sys.exit("window: the script takes no screenshot")
for path in names:
    name = os.path.basename(path)[:-4]
    w, h, bpp, rows = pixels(path)
    colours, black, n = set(), 0, 0
    for y in range(0, h, 8):
        for x in range(0, w, 8):
            r, g, b = rows[y][x * bpp:x * bpp + 3]
            colours.add((r >> 3, g >> 3, b >> 3))
            black += r + g + b < 30
            n += 1
    ok = len(colours) > 40 and black < n // 4
    print("window: %s %dx%d, %d colours, %d%% black: %s" % (name, w, h, len(colours), 100 * black // n, "ok" if ok else "BLANK"))
    bad += not ok
sys.exit(1 if bad else 0)
PY
