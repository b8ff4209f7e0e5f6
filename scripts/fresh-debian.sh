#!/bin/sh
# fresh-debian.sh ROOT [JOBS]: shows that packages.txt is complete. It makes a minimal Debian 12 in ROOT, outside the
# repository, copies the last commit into it and there, as root, starts the game with `make run` on an Xvfb display
# of this machine, then runs `make test`. Each step says how long it took.
set -eu
[ "$(id -u)" -eq 0 ] || { echo "debootstrap and chroot need root." >&2; exit 1; }
[ $# -ge 1 ] || { echo "usage: fresh-debian.sh ROOT [JOBS]" >&2; exit 2; }
root=$(realpath -m "$1")
jobs=${2:-3}
repo=$(git rev-parse --show-toplevel)
case "$root/" in "$repo"/*) echo "ROOT must lie outside the repository." >&2; exit 1 ;; esac

# The longest that the first build may take before the game's window must be up.
FIRST_FRAME_SECONDS=3600
# How long the game must then keep running to count as started.
RUNNING_SECONDS=10

display=90
while [ -e /tmp/.X11-unix/X$display ]; do display=$((display + 1)); done
mounts="proc sys dev dev/pts tmp/.X11-unix"
xvfb=
game=
finish() {
    [ -z "$game" ] || kill -- -"$game" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    for mount in $(echo "$mounts" | tr ' ' '\n' | sort -r); do
        ! mountpoint -q "$root/$mount" || umount "$root/$mount"
    done
}
trap finish EXIT

step() {
    echo "== $1: $(($(date +%s) - started)) s"
}
environment="PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DISPLAY=:$display"
inside() {
    chroot "$root" env -i $environment "$@"
}

started=$(date +%s)
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
step "a minimal Debian 12"

mkdir -p "$root/tmp/.X11-unix"
for mount in $mounts; do mountpoint -q "$root/$mount" || mount --bind "/$mount" "$root/$mount"; done
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/root/minigolf"
mkdir "$root/root/minigolf"
git -C "$repo" archive HEAD | tar -x -C "$root/root/minigolf"
# The one thing that the two commands cannot install themselves.
inside sh -c 'apt-get update -q && apt-get install -y -q --no-install-recommends make' >/dev/null

started=$(date +%s)
Xvfb :$display -screen 0 600x1000x24 -nolisten tcp 2>/dev/null &
xvfb=$!
setsid chroot "$root" env -i $environment \
    sh -c "cd /root/minigolf && make run JOBS=$jobs ARGS='--data-dir /tmp/fresh-debian-run'" &
game=$!
while ! DISPLAY=:$display xdotool search --onlyvisible --name Minigolf >/dev/null 2>&1; do
    kill -0 "$game" 2>/dev/null || { echo "make run ended before the game showed a window." >&2; exit 1; }
    [ $(($(date +%s) - started)) -lt $FIRST_FRAME_SECONDS ] || { echo "No window in time." >&2; exit 1; }
    sleep 2
done
step "make run, to the game's window"
sleep $RUNNING_SECONDS
kill -0 "$game" 2>/dev/null || { echo "The game ended by itself." >&2; exit 1; }
kill -- -"$game"
wait "$game" || true
game=

started=$(date +%s)
inside sh -c "cd /root/minigolf && make test JOBS=$jobs"
step "make test"
