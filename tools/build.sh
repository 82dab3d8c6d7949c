#!/usr/bin/env bash
# tools/build.sh PRESET [TARGET...] installs what is missing, configures and builds. BUNWICK_WERROR=ON makes warnings
# errors.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
tools/install-packages.sh
cmake --preset "$preset" --log-level=WARNING -DBUNWICK_WERROR="${BUNWICK_WERROR:-OFF}" >/dev/null
cmake --build "build/$preset" --target "${@:-all}"
