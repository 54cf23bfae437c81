#!/usr/bin/env bash
# Runs clang-tidy over the given files and folders, or over the whole project. JOBS says how many at a time.
source "$(dirname "$(readlink -f "$0")")/common.sh"

install_packages build tidy
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null)
find "${@:-$root}" -path "$root/build" -prune -o -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p "$root/build/release" --quiet 2>&1 |
    { grep --line-buffered -vE '^[0-9]+ warnings? generated' || true; }
