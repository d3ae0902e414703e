#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the model and shell tests (the desktop adapters' among them) with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs them there. A finding stops its test
# and fails it, and so the run. Nothing else is built: the views are compiled only as far as
# the shell needs them, and the end-to-end tests, which run the whole program, are left out.
# JOBS=n sets how many compilers run at once; other arguments go to ctest (e.g. -R model_store).
# Run scripts/setup.sh first on a fresh machine, for the packages.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-sanitize"

if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTARVOLIN_SANITIZE=ON -DTARVOLIN_BUILD_BENCH=OFF "${launcher[@]}"
fi

# Each test's program has the test's name.
labels='^(model|shell)$'
mapfile -t tests < <(ctest --test-dir "$build" -N -L "$labels" 2>/dev/null | sed -n 's/^ *Test *#[0-9]*: //p')
if [ "${#tests[@]}" -eq 0 ]; then
    echo "no model or shell tests found in $build" >&2
    exit 1
fi
cmake --build "$build" ${JOBS:+--parallel "$JOBS"} --target "${tests[@]}"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# Tests must never reach the user's real session bus or display.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
cd "$build"
exec ctest --output-on-failure -L "$labels" ${JOBS:+-j "$JOBS"} "$@"
