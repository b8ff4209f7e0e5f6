#!/bin/sh
# install-packages.sh LIST [GOAL]: installs those of the list's packages that are missing, with the goal's own.
set -eu
command -v dpkg-query >/dev/null || { echo "Not Debian: install the equivalents of $1 yourself." >&2; exit 0; }

missing=
for package in $(awk -v goal="${2:-}" '/^[a-z]/ && (NF == 1 || $2 == goal) { print $1 }' "$1"); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
# Another install may hold the package database for a while; wait for it rather than fail.
wait="-o DPkg::Lock::Timeout=600"
$sudo apt-get $wait update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get $wait install -y --no-install-recommends $missing
