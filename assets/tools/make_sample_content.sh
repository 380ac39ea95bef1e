#!/usr/bin/env bash
# Regenerates assets/sample/: a two-second video made with ffmpeg's lavfi
# sources, then the bundles, tables and manifest written by
# kelvaro-make-sample-content (built into BUILD, default build/release).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$root/build/release}"
out="$root/assets/sample"

if [[ ! -x "$build/tests/support/server/kelvaro-make-sample-content" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target kelvaro-make-sample-content >/dev/null

rm -rf "$out/AndroidConfigGG2p5" "$out/AndroidResGG2p4" "$out/VideoCS" "$out/manifest.json"
mkdir -p "$out/VideoCS"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i "testsrc2=size=320x180:rate=15:duration=2" \
  -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=2" \
  -c:v libx264 -preset veryslow -crf 35 -pix_fmt yuv420p -c:a aac -b:a 32k -shortest \
  -movflags +faststart "$out/VideoCS/sample_intro.mp4"
"$build/tests/support/server/kelvaro-make-sample-content" "$out"
chmod 644 "$out/manifest.json"
du -sh "$out"
