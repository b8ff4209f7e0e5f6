#!/usr/bin/env bash
# tidy.sh BUILD JOBS [PATTERN]: runs clang-tidy over the batches of the game and its tools, or those that match.
set -euo pipefail
database=$1/tidy
mkdir -p "$database"
# Clang cannot read GCC's precompiled header, and the compiler's warnings are the build's business.
sed -E 's/ -include [^ ]*cmake_pch[^ ]*//; s/ -W[^ ]*//g' "$1/compile_commands.json" >"$database/compile_commands.json"
sed -nE 's/^ *"file": "(.*)",?$/\1/p' "$database/compile_commands.json" |
    grep -vE '/tests/|cmake_pch|Empty\.cpp' | grep -E "${3:-.}" |
    xargs -d '\n' -n 1 -P "$2" clang-tidy-16 --quiet --config-file=.clang-tidy --extra-arg=-w -p "$database" 2>&1 |
    sed '/ warnings\? generated\.$/d'
