#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command (a benchmark, the app) on a private desktop where every source of "not now" is
# there to connect to: a session bus with dconf (as GNOME), a PipeWire with its session manager,
# and openbox on Xvfb. Everything it starts ends with it.
#   bench/with-desktop.sh build/bench/bench_shell --benchmark_repetitions=5
set -euo pipefail
dir=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
mkdir -m 700 "$dir/run"
export HOME=$dir XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/.config XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=dconf
export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile & pids+=($!)
Xvfb :97 -nolisten tcp -screen 0 1280x900x24 >/dev/null 2>&1 & pids+=($!)
export DISPLAY=:97
until [ -S "$dir/bus" ] && xdpyinfo >/dev/null 2>&1; do sleep 0.1; done
/usr/libexec/dconf-service & pids+=($!)
openbox --sm-disable >/dev/null 2>&1 & pids+=($!)
pipewire >/dev/null 2>&1 & pids+=($!)
until [ -S "$XDG_RUNTIME_DIR/pipewire-0" ]; do sleep 0.1; done
wireplumber >/dev/null 2>&1 & pids+=($!)
"$@"
