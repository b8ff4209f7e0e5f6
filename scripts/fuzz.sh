#!/bin/sh
# fuzz.sh FOLDER JOBS [INPUTS [TARGET...]]: runs the folder's libFuzzer targets, a million inputs each by default.
# Logs, grown corpora and findings stay in that folder. Mend a finding, then add its file to fuzz/cases/TARGET/.
set -eu
cases=$(dirname "$0")/../fuzz/cases
folder=$1 jobs=$2 inputs=${3:-1000000}
shift $(($# < 3 ? $# : 3))
[ $# -gt 0 ] || set -- $(ls "$cases")

# Leaks are looked for once, at the end. A finding's file, run alone, gives the full traces.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16}"

printf '%s\n' "$@" | xargs -P "$jobs" -n 1 sh -c '
    work=$1/$3
    mkdir -p "$work.corpus"
    if "${work}Fuzzer" -runs="$2" -max_len=1280 -timeout=20 -detect_leaks=0 -artifact_prefix="$work." \
        "$work.corpus" "$0/$3" >"$work.log" 2>&1
    then echo "$3: $(tail -n 1 "$work.log")"
    else echo "$3: a finding, see $work.log"; exit 1
    fi' "$cases" "$folder" "$inputs"
