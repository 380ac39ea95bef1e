#!/usr/bin/env bash
# Rebuilds assets/sample/ from its description, assets/sample/content.json:
# the tables, bundles and manifest, and the videos made with ffmpeg's lavfi
# sources, written by kelvaro-make-sample-content (built into BUILD, default
# build/release). KEEP_VIDEOS=1 keeps the committed videos instead of making
# them again (ffmpeg builds differ in their bytes), so only what the
# description changed is rewritten.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$root/build/release}"
out="$root/assets/sample"

if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target kelvaro-make-sample-content >/dev/null

flags=()
if [[ "${KEEP_VIDEOS:-0}" == 1 ]]; then
  keep="$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-videos-XXXXXX")"
  trap 'rm -rf "$keep"' EXIT
  cp "$out"/VideoCS/*.mp4 "$keep"/
  flags=(--videos-from "$keep")
fi
"$build/tests/support/server/kelvaro-make-sample-content" ${flags[@]+"${flags[@]}"} "$out/content.json" "$out"
chmod 644 "$out/manifest.json"
du -sh "$out"
