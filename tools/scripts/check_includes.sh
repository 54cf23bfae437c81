#!/usr/bin/env bash
# Includes point one way: content -> components -> platform <- desktop. Only desktop knows the device libraries.
set -uo pipefail
cd "$(dirname "$0")/../../src" || exit
components=(foundation ui interaction game DressUpSystem services)
any_component=$(IFS='|' && echo "${components[*]}")
status=0

# forbid PATTERN FOLDER...
forbid() {
    local found
    found=$(grep --recursive --no-messages --line-number -E "^\s*#\s*include\s*[<\"]($1)" "${@:2}")
    [[ -z $found ]] && return
    printf 'These includes break the rule in docs/architecture.md:\n%s\n' "$found"
    status=1
}

forbid 'SDL|sqlite|curl|desktop/' platform content "${components[@]}"
forbid 'content/' platform desktop "${components[@]}"
forbid "($any_component)/" platform desktop
exit $status
