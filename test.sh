#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test under AddressSanitizer and UBSan. It needs no display and no
# sound card. Options go to ctest: ./test.sh -R Audio
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh sanitize
exec ctest --test-dir build/sanitize --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
