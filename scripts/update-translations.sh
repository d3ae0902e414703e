#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/*.ts up to date with the texts in src/: new texts are added unfinished,
# texts no longer used are kept as obsolete. English keeps only the plural forms it needs.
# Includes are found from src/, as the build finds them.
set -eu
cd "$(dirname "$0")/.."
# Qt 6's lupdate, where qtpaths6 says Qt keeps its tools, or the one LUPDATE names.
LUPDATE="${LUPDATE:-$(qtpaths6 --query QT_HOST_BINS)/lupdate}"
for ts in translations/tarvolin_*.ts; do
    case "$ts" in
    *_en.ts) "$LUPDATE" -locations none -pluralonly -I src src -ts "$ts" ;;
    *) "$LUPDATE" -locations none -I src src -ts "$ts" ;;
    esac
done
