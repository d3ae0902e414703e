#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file is laid out as .clang-format says; lists those that are not.
# To lay them out: clang-format -i --style=file <files>, or this script with --fix.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(find src tests bench data -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--fix" ]; then
    exec clang-format -i --style=file "${files[@]}"
fi
exec clang-format --dry-run --Werror --style=file "${files[@]}"
