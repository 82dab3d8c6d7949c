#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release bunwick >&2
exec "$root/build/release/bunwick" "$@"
