#!/usr/bin/env bash
# Runs scripts/demo with the given flags and checks that it exits 0 and that
# its last line says what it did and that it succeeded.
set -uo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
out="$("$root/scripts/demo" "$@" 2>&1)"
status=$?
printf '%s\n' "$out"
last="$(printf '%s\n' "$out" | tail -n 1)"
if [[ $status != 0 ]]; then
  echo "check_demo: scripts/demo $* exited $status" >&2
  exit 1
fi
if ! grep -Eq '^demo: .+( reached the game scene: succeeded| — ok)$' <<<"$last"; then
  echo "check_demo: the last line does not report success: $last" >&2
  exit 1
fi
