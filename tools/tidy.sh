#!/usr/bin/env bash
# tools/tidy.sh [--all | --base REV] [-j JOBS] runs clang-tidy with .clang-tidy over the sources that differ from main
# (or from REV: after a merge, ORIG_HEAD) and every source that includes one of them, directly or not; --all runs it
# over every source. Any finding fails it.
#
# It checks the headers of this checkout's own folders, wherever the checkout lies, and nothing outside them. It needs
# only a configured build folder (build/dev, configured here when it is missing), since nothing is generated.
set -euo pipefail
cd "$(dirname "$0")/.."

scope=changed
base=
jobs=$(nproc)
while (($#)); do
    case "$1" in
        --all) scope=all ;;
        --base) base=$2 && shift ;;
        -j) jobs=$2 && shift ;;
        -j*) jobs=${1#-j} ;;
        *) echo "usage: tools/tidy.sh [--all | --base REV] [-j JOBS]" >&2 && exit 2 ;;
    esac
    shift
done

tools/install-packages.sh
build=build/dev
[[ -f $build/compile_commands.json ]] || cmake --preset dev --log-level=WARNING >/dev/null

[[ $scope == all || -n $base ]] || base=$(git merge-base main HEAD)
root=$(pwd -P)
folders='(src|tests|tools|bench)'
quoted=$(python3 -c 'import re, sys; print(re.escape(sys.argv[1]))' "$root")

# Each source to check, as a whole-path pattern.
sources() {
    python3 - "$root" "$scope" "$build/compile_commands.json" "$base" <<'EOF'
import json, os, re, subprocess, sys

root, scope, database, base = sys.argv[1:]


def git(*arguments):
    return subprocess.run(["git", *arguments], cwd=root, check=True, capture_output=True, text=True).stdout


def includers(changed):
    """The changed files and every file that includes one of them, directly or not."""
    files = {path for path in git("ls-files", "--cached", "--others", "--exclude-standard").split()
             if path.endswith((".h", ".cpp"))}
    # A file names a header by a path that ends the header's own: from src/, from tests/ or from its own folder.
    named = {}
    for path in files:
        with open(os.path.join(root, path), errors="replace") as text:
            for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text.read(), re.MULTILINE):
                named.setdefault(os.path.basename(name), []).append((name, path))
    reached, pending = set(), [path for path in changed if path in files]
    while pending:
        header = pending.pop()
        if header in reached:
            continue
        reached.add(header)
        for name, path in named.get(os.path.basename(header), []):
            if ("/" + header).endswith("/" + name) or os.path.normpath(os.path.join(os.path.dirname(path), name)) == header:
                pending.append(path)
    return reached


units = sorted({os.path.realpath(os.path.join(entry["directory"], entry["file"])) for entry in json.load(open(database))})
units = [unit for unit in units if unit.startswith(root + "/") and not unit.startswith(root + "/build/")]
if scope == "changed":
    changed = git("diff", "--name-only", "--diff-filter=d", base).split()
    changed += git("ls-files", "--others", "--exclude-standard").split()
    # A change in what is checked, or in how it is built, reaches every source.
    if not any(path in (".clang-tidy", "tools/tidy.sh", "CMakePresets.json") or path.endswith("CMakeLists.txt")
               or path.startswith("cmake/") for path in changed):
        reached = includers(changed)
        units = [unit for unit in units if os.path.relpath(unit, root) in reached]
for unit in units:
    print("^" + re.escape(unit) + "$")
EOF
}

mapfile -t patterns < <(sources)
if ((${#patterns[@]} == 0)); then
    echo "tidy: nothing to check" >&2
    exit 0
fi
echo "tidy: ${#patterns[@]} sources, $jobs at a time" >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy-16 -quiet -j "$jobs" -p "$build" -header-filter "^$quoted/$folders/" "${patterns[@]}" >"$log" 2>&1 ||
    status=$?
# A header's finding is reported once for each source that includes it.
findings=$(grep -E '^/.*: (warning|error): ' "$log" | sort -u || true)
if ((status != 0)) || [[ -n $findings ]]; then
    grep -vE '^([0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter)' "$log" >&2 || true
    echo "tidy: $(grep -c . <<<"$findings") findings" >&2
    exit 1
fi
echo "tidy: no findings" >&2
