#!/usr/bin/env bash
# No two files may define a type of the same name in the same namespace. The linker would say nothing, keep one
# type's inline code for both, and the game would crash far from the cause.
# This counts on clang-format's layout: only what stands directly in a namespace begins in the first column.
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t sources < <(find src tests tools \( -name '*.h' -o -name '*.cpp' \) | sort)
awk '
    FNR == 1 { depth = 0 }
    /^namespace .*\{$/ { scope[depth + 1] = scope[depth] ($2 == "{" ? FILENAME : $2) "::"; depth++ }
    /^\} +\/\/ namespace/ { depth-- }
    { sub(/ *\/\/.*/, ""); sub(/^enum (class|struct) /, "enum ") }
    /^(class|struct|union|enum) [A-Za-z0-9_:]+( |$)/ && !/^[^{]*;$/ {
        name = scope[depth] $2
        if (name in home) {
            printf "%s is defined twice: %s and %s:%d\n", name, home[name], FILENAME, FNR
            failed = 1
        }
        home[name] = FILENAME ":" FNR
    }
    END { exit failed }' "${sources[@]}"
