#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every web address in the given files or folders must lead somewhere: none on a host kept for
# examples or tests (RFC 2606, RFC 6761), and none left as a build placeholder (@NAME@).
set -euo pipefail

status=0
while IFS= read -r found; do
    file=${found%%:*}
    url=${found#*:}
    host=${url#*://}
    host=${host%%[/:?#]*}
    host=${host,,}
    case "$host" in
    example.com | example.org | example.net | *.example.com | *.example.org | *.example.net | \
        *.example | *.invalid | *.test | localhost | *.localhost | *@*@* | "")
        echo "$file: $url points nowhere" >&2
        status=1
        ;;
    esac
done < <(grep -rIoE 'https?://[^][ <>"'"'"')]+' "$@" || true)

if grep -rIn '@[A-Z_]\+@' "$@" >&2; then
    echo "a build placeholder was left in the files above" >&2
    status=1
fi
exit $status
