#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both entry points of the GNOME Shell extension as gjs reads them: each must parse, and fail
# only where it asks for the shell's own modules, which exist inside the shell alone. The one for
# GNOME 45 and later is read as a module, the other as a legacy script. Their metadata must be
# JSON naming the extension and the shell versions of their kind.
# Usage: check_gnome_extension.sh BUILD_DIR_OF_DATA_GNOME_SHELL
set -uo pipefail
made="$1"
uuid=tarvolin@tarvolin.org
status=0
fail() { echo "FAIL: $*"; status=1; }

check() {
    local variant=$1 expected=$2
    shift 2
    local output
    output=$(cd "$made/$variant/$uuid" && timeout 20 gjs "$@" extension.js 2>&1)
    if grep -q "SyntaxError" <<<"$output"; then
        fail "$variant: $output"
    elif ! grep -q "$expected" <<<"$output"; then
        fail "$variant: expected to stop at the shell's modules ($expected), got: $output"
    fi
}
# A module stops where it imports the shell's resources; a legacy script at its first import,
# Clutter, which is the shell's own (mutter's) and not on gjs's path.
check module "resource:///org/gnome/shell" -m
check legacy "Requiring Clutter"

for variant in legacy module; do
    python3 - "$made/$variant/$uuid/metadata.json" "$variant" <<'PY' || status=1
import json, sys
data = json.load(open(sys.argv[1]))
versions = data["shell-version"]
assert data["uuid"] == "tarvolin@tarvolin.org", data
assert data["name"] == "Tarvolin", data
if sys.argv[2] == "legacy":
    assert versions == ["43", "44"], versions
else:
    assert versions and all(int(v) >= 45 for v in versions), versions
PY
done
exit $status
