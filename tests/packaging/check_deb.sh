#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder and reads it as dpkg and lintian do: its control
# fields and dependencies, its files (those of an install under /usr), the desktop entry's
# program, and lintian's verdict (no error, no warning).
# usage: check_deb.sh <build folder> <output folder> <list of files> <version>
set -eu
build=$1 out=$2 expected=$3 version=$4

rm -rf "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb="$out/tarvolin_${version}_$(dpkg --print-architecture).deb"
dpkg-deb -I "$deb"

fail() { echo "$*"; exit 1; }
[ "$(dpkg-deb -f "$deb" Package)" = tarvolin ] || fail "not named tarvolin"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "not version $version"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6dbus6 libcanberra0 libxcb-sync1 libxcb-screensaver0 fonts-quicksand fonts-noto-color-emoji; do
    echo "$depends" | grep -Eq "(^|, )$package( |,|$)" || fail "Depends lacks $package"
done

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort | diff -u "$expected" -
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.tarvolin.Tarvolin.desktop |
    grep -qx 'Exec="/usr/bin/tarvolin"' || fail "the desktop entry does not run /usr/bin/tarvolin"

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tarvolin/copyright | grep -qx "License: GPL-3+" ||
    fail "the copyright file does not give the GPL-3+ licence"

lintian --fail-on error,warning "$deb"
