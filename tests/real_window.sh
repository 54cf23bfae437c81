#!/usr/bin/env bash
# Starts the real game on the current display and clicks from the title through to the hall, where it resizes the
# window (see window_resizes.py, which reads the screen from Xvfb's file SCREEN).
# The same game runs beside it under `playtest drive`, which tells where the buttons are.
# Usage: real_window.sh BUILD SCREEN
set -euo pipefail
build=$1
screen=$2
folder=$(mktemp -d)
options=(--seed 1 --size 1280x720)

LIBGL_ALWAYS_SOFTWARE=1 "$build/shopday" "${options[@]}" --verbose --data-dir "$folder/data" 2>"$folder/log" &
game=$!
trap 'kill $game 2>/dev/null || true; wait $game || true; rm -rf "$folder"' EXIT
coproc twin { "$build/playtest" drive "${options[@]}"; }

fail() {
    echo "real window: $1"
    cat "$folder/log"
    exit 1
}

ask_twin() {
    echo "$1" >&"${twin[1]}"
    read -r answer <&"${twin[0]}"
}

# Taps the twin's button of that name, if it has one, and notes the place.
places=()
follow() {
    local place
    ask_twin "wait 5"
    ask_twin tree
    place=$(jq --raw-output --arg name "/$1" '
        first(.objects[] | select(.touchable and (.path | endswith($name)))).rect |
        "\(.[0] + .[2] / 2 | round) \(.[1] + .[3] / 2 | round)"' <<<"$answer")
    [[ -n $place ]] || return 1
    ask_twin "down $place"
    ask_twin up
    places+=("$place")
}

follow Agree || true
follow StartButton || fail "the title has no StartButton to touch"

window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -1) || fail "no window opened"
# A slow machine may not be ready for a click, so go through the buttons until the hall opens.
for _ in {1..20}; do
    for place in "${places[@]}"; do
        read -r x y <<<"$place"
        xdotool mousemove --window "$window" "$x" "$y" sleep 0.1 click 1 sleep 2
        if grep -q '^error' "$folder/log"; then fail "the game logged an error"; fi
        if grep -qx 'scene "Map"' "$folder/log"; then
            echo "real window: reached the hall"
            python3 "$(dirname "$0")/window_resizes.py" "$window" $game "$screen" || fail "see above"
            if grep -q '^error' "$folder/log"; then fail "the game logged an error"; fi
            exit 0
        fi
    done
done
fail "the hall did not open"
