#!/bin/bash
# Launch time and peak memory of the real program beside an empty window's, on a display and saves of their own.
# The aim: at most 3 times as long to the first picture, and at most 80 MB more.
#
#     bench/launch/measure.sh [BUILD_DIRECTORY]
set -euo pipefail

if [[ -z ${ON_OWN_DISPLAY:-} ]]; then
    ON_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1136x640x24 -noreset" "$0" "$@"
fi

build=$(realpath "${1:-build/release}")
runs=15
saves=$(mktemp -d -p "$build")
trap 'rm -rf "$saves"' EXIT
# Without a sound card the sounds are still decoded and mixed.
export XDG_DATA_HOME=$saves SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

# Returns when the program shows its first picture, and sets `pid` and `milliseconds`.
launch() {
    local start=${EPOCHREALTIME//[.,]/}
    exec {output}< <(LD_PRELOAD=$build/libFirstPicture.so exec "$build/$1" 2>/dev/null)
    pid=$!
    read -r -t 30 -u "$output" || { echo "$1 showed nothing" >&2; exit 1; }
    milliseconds=$(((${EPOCHREALTIME//[.,]/} - start) / 1000))
}

quit() {
    kill "$pid"
    wait "$pid" || true
    exec {output}<&-
}

peak_megabytes() { awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status"; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
click() { xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 mouseup 1; }

launch EmptyWindow
sleep 1
empty_peak=$(peak_megabytes)
quit

# A new player goes from the title straight into a day.
launch bunwick
first_launch=$milliseconds
sleep 2
title_peak=$(peak_megabytes)
click 588 420
sleep 15
# The pause popup brings the menus' pictures on top of the day's.
click 36 34
sleep 2
day_peak=$(peak_megabytes)
quit

# In turns, so that whatever else the machine does weighs on both alike.
empty=() game=()
for ((run = 0; run < runs; ++run)); do
    launch EmptyWindow && empty+=("$milliseconds") && quit
    launch bunwick && game+=("$milliseconds") && quit
done

echo "launch, median of $runs: empty window $(median "${empty[@]}") ms, title $(median "${game[@]}") ms" \
    "(with no saves yet: $first_launch ms)"
echo "peak memory: empty window $empty_peak MB, title $title_peak MB, paused day $day_peak MB"
