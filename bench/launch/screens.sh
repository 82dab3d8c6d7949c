#!/bin/bash
# What four screens of the real program cost as they sit, with the drawing's savings and with BUNWICK_FULL_FRAMES=1,
# on a display and saves of their own: the share of one core, the frames presented a second and the median frame time.
#
#     bench/launch/screens.sh [BUILD_DIRECTORY]
#
# Each screen is measured for MEASURE_SECONDS (10) once it has settled. A shop that has played 30 days goes from its
# title to the upgrades, then through the boosts into a day, which is paused when three customers are waiting. With
# SHOTS=DIRECTORY, each screen is photographed there at the end of its measurement.
set -euo pipefail

if [[ -z ${ON_OWN_DISPLAY:-} ]]; then
    ON_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1136x640x24 -noreset" "$0" "$@"
fi

build=$(realpath "${1:-build/release}")
seconds=${MEASURE_SECONDS:-10}
work=$(mktemp -d -p "$build")
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

declare -A button
while read -r name x y; do button[$name]="$x $y"; done < <("$build/PlantShop" "$work/planted" 1136x640)
# The day's pause button, at the top left corner.
button[pause]="36 34"

click() { xdotool mousemove $1 sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 mousemove 1135 639; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Prints the share of a core, the frames presented a second and their median time in ms over the next $seconds.
measure() {
    local frames_before ticks_before start frames ticks end
    frames_before=$(wc -l <"$log") ticks_before=$(processor_ticks) start=$EPOCHREALTIME
    sleep "$seconds"
    frames=$(($(wc -l <"$log") - frames_before)) ticks=$(($(processor_ticks) - ticks_before)) end=$EPOCHREALTIME
    [[ -z ${SHOTS:-} ]] || import -window root "$SHOTS/$mode-${#figures[@]}.png"
    sed -n "$((frames_before + 1)),$((frames_before + frames))p" "$log" | sort -n |
        awk -v ticks=$ticks -v hertz="$(getconf CLK_TCK)" -v wall="$(awk "BEGIN { print $end - $start }")" \
            '{ times[NR] = $1 }
            END {
                median = NR ? sprintf("%.2f", times[int((NR + 1) / 2)] / 1000) : "-"
                printf "%.1f%% %.1f %s\n", 100 * ticks / hertz / wall, NR / wall, median
            }'
}

# Runs the program through the four screens with the environment that follows the name of the mode, and sets `figures`.
visit() {
    mode=$1 && shift
    rm -rf "$work/home" && cp -r "$work/planted" "$work/home"
    log=$work/frames && : >"$log"
    env "$@" XDG_DATA_HOME="$work/home" FRAME_TIMES="$log" LD_PRELOAD="$build/libFrameTimes.so" \
        "$build/bunwick" --window 1136x640 >/dev/null 2>&1 &
    pid=$!
    for ((wait = 0; wait < 300; ++wait)); do [[ -s $log ]] && break || sleep 0.1; done
    [[ -s $log ]] || { echo "bunwick showed nothing" >&2; exit 1; }
    figures=()
    sleep 3
    figures+=("$(measure)")
    click "${button[play]}"
    sleep 3
    figures+=("$(measure)")
    click "${button[ready]}"
    sleep 2
    click "${button[start]}"
    # The third customer comes at about 15 seconds.
    sleep 16
    figures+=("$(measure)")
    click "${button[pause]}"
    sleep 2
    figures+=("$(measure)")
    kill "$pid"
    wait "$pid" || true
}

visit saving -u BUNWICK_FULL_FRAMES
saving=("${figures[@]}")
visit full BUNWICK_FULL_FRAMES=1
full=("${figures[@]}")

screens=(title upgrades "a day, three customers" "the day paused")
echo "| screen | share of a core | frames drawn a second | frame time, ms |" \
    "full frames: share of a core | frames drawn a second | frame time, ms |"
echo "|---|---|---|---|---|---|---|"
for index in "${!screens[@]}"; do
    read -r share frames time <<<"${saving[index]}"
    read -r full_share full_frames full_time <<<"${full[index]}"
    echo "| ${screens[index]} | $share | $frames | $time | $full_share | $full_frames | $full_time |"
done
