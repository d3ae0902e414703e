#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up on a Debian 12 machine, builds, and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root/build"
# Tests must never reach the user's real session bus or display.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
exec ctest --output-on-failure -j2 "$@"
