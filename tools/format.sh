#!/usr/bin/env bash
# Formats the C++ sources that differ from main. --all formats every file; --check only reports, on every file.
set -euo pipefail
cd "$(dirname "$0")/.."
sources=('*.h' '*.cpp')
everything() { git ls-files -z --cached --others --exclude-standard -- "${sources[@]}"; }
changed() {
    git diff -z --name-only --diff-filter=d "$(git merge-base main HEAD)" -- "${sources[@]}"
    git ls-files -z --others --exclude-standard -- "${sources[@]}"
}
case "${1:-}" in
    --check) everything | xargs -0 -r -n 40 -P "$(nproc)" clang-format --dry-run --Werror ;;
    --all) everything | xargs -0 -r -n 40 -P "$(nproc)" clang-format -i ;;
    *) changed | xargs -0 -r clang-format -i ;;
esac
