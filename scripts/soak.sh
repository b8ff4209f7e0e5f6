#!/bin/sh
# soak.sh PROGRAM JOBS [FIRST_SEED [SEEDS]]: twenty minutes of random play for each seed, ten hours by default.
set -eu
first=${3:-1}
last=$((first + ${4:-30} - 1))
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

seq "$first" "$last" | xargs -P "$2" -I SEED "$1" --data-dir "$folder/SEED" --seed SEED --minutes 20
