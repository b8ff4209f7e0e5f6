#!/usr/bin/env bash
# bench.sh FOLDER: runs the benchmarks built there under the conditions that docs/performance.md states.
set -Eeuo pipefail
cd "$1"
export LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=3
# The sound is mixed as ever, into no device.
export ALSOFT_DRIVERS=null

run() {
    taskset -c 0-2 "$@" --benchmark_color=false 2>>bench.log | sed '/^---/d; /^Benchmark /d; s|/iterations:1||'
}

: >bench.log
trap 'tail -n 5 bench.log >&2' ERR
echo "== Drawn frames"
run ./FrameBench
echo "== The game's own work in those frames"
# Mesa takes every call and draws nothing. Its own thread for that would copy each buffer anew, as llvmpipe never does.
run env GALLIUM_NOOP=1 GALLIUM_THREAD=0 ./FrameBench
echo "== Many levels"
run ./CampaignBench
echo "== The real window"
run env SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" ./WindowBench
echo "== Physics and the local server"
run ./PhysicsBench
run ./RelayBench
run ./HoardBench
