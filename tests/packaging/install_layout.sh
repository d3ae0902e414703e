#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a new prefix, as a user or a distribution would, and checks what lands
# there: exactly the listed files, a program that runs, a manual page man reads without a warning.
# usage: install_layout.sh <build folder> <prefix> <list of files>
set -eu
build=$1 prefix=$2 expected=$3

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) | diff -u "$expected" -

"$prefix/bin/tarvolin" --version | grep -q '^tarvolin [0-9]'
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/tarvolin.1.gz" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "man warns: $warnings"
    exit 1
fi
