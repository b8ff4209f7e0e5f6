#!/bin/sh
# Fails when a file below FOLDER includes a floor that is not among ALLOWED ("engine|platform").
folder=$1 allowed=$2
[ -d "$folder" ] || exit 0
if grep -rnE '^#include "' "$folder" | grep -vE "#include \"($allowed)/"; then
    echo "error: $folder may include only $allowed, each by its path from src/" >&2
    exit 1
fi
