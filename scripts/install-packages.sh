#!/bin/sh
# Installs those packages of a list that are missing.
set -eu
command -v dpkg-query >/dev/null || { echo "Not Debian: install the equivalents of $1 yourself." >&2; exit 0; }

missing=
for package in $(sed 's/#.*//' "$1"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
