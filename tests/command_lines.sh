#!/usr/bin/env bash
# Checks the two programs from outside: their options, and the protocol of `playtest drive`.
set -uo pipefail
cd "$1" || exit
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# refuses TEXT COMMAND...: the command exits non-zero with one line that contains TEXT.
refuses() {
    local output
    output=$("${@:2}" 2>&1 </dev/null) && fail "${*:2} was accepted"
    [[ $output == *"$1"* && $output != *$'\n'* ]] || fail "${*:2} said: $output"
}

refuses "Loading" ./shopday --scene Nowhere
refuses "--size" ./shopday --size 0x720
refuses "--seed" ./shopday --seed -1
refuses "--scene" ./shopday --mode GouWu
refuses "--adverts" ./playtest drive --adverts real
refuses "--app-list" ./shopday --app-list file:///etc/passwd
refuses "--fullscreen" ./playtest drive --fullscreen
refuses "number of days" ./playtest days 1.5
refuses "no case" ./playtest scenes --only Nowhere
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ./shopday

answers=$(printf '%s\n' "wait 0.5" "down 1 1" "up" "down 1" "tree" |
    ./playtest drive --scene Loading --size 640x480 2>/dev/null) && fail "drive passed over a bad line"
jq --exit-status --slurp '
    map(.time) == [0.5, 0.517, 0.533, 0.533, 0.533] and map(.errors | length) == [0, 0, 0, 1, 0] and
    (.[4].objects[] | select(.path == "Canvas") | .rect | map(round)) == [0, 0, 640, 480] and
    (.[4].objects[] | select(.path == "Canvas/Floor") | .rect[1]) > 240' <<<"$answers" >/dev/null ||
    fail "drive answered: $answers"

((failures == 0))
