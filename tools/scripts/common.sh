# What ./play, ./check and .ci/run share. Source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# is_installed PACKAGE[:ARCHITECTURE]: a copy for another architecture does not count.
is_installed() {
    local wanted="all|$(dpkg --print-architecture)"
    [[ $1 != *:* ]] || wanted=${1#*:}
    [[ $(dpkg-query --show --showformat '${db:Status-Abbrev}${Architecture};' "$1" 2>/dev/null) =~ [ih]i.($wanted)\; ]]
}

# install_packages SECTION...: installs whatever is missing from those sections of packages.txt.
install_packages() {
    local package missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: see that you have what tools/scripts/packages.txt lists." >&2
        return
    fi
    for package in $(awk -v wanted=" $* " '
        /^\[/ { taken = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taken && !/^#/' "$root/tools/scripts/packages.txt"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    [[ ${missing[*]} != *:arm64* ]] || "${as_root[@]}" dpkg --add-architecture arm64
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: says nothing when there is nothing to do.
build() {
    local folder=$root/build/$1
    [[ -f $folder/build.ninja ]] || (cd "$root" && cmake --preset "$1" --log-level=WARNING >&2)
    ninja -C "$folder" "${@:2}" |
        { grep --line-buffered -vE 'Entering directory|Re-checking globbed|no work to do' || true; } >&2
}

# run_tests PRESET
run_tests() {
    build "$1"
    (cd "$root" && ctest --preset "$1" --parallel "$(nproc)")
}
