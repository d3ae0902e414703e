#!/usr/bin/env bash
# Sets everything up on a Debian 12 machine, builds, and starts Tarvolin.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
exec "$root/build/tarvolin" "$@"
