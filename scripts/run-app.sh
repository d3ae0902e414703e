#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up on a Debian 12 machine, builds, and starts Tarvolin.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
exec "$root/build/tarvolin" "$@"
