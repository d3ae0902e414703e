# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tarvolin

_tarvolin()
{
    local exits="-h --help -v --version"
    local actions="--log-now --pause --pause-for --pause-until --resume --show --sync-folder --status --export --export-log"
    local cur=${COMP_WORDS[COMP_CWORD]} before="${COMP_WORDS[*]:1:COMP_CWORD-1}" offer

    # The exports take their format, a pause until a time of day may be until tomorrow, a pause
    # for a while takes a duration of the user's, and the folder to share through is a folder.
    case "${COMP_WORDS[COMP_CWORD - 1]}" in
    --export | --export-log)
        mapfile -t COMPREPLY < <(compgen -W "csv json" -- "$cur")
        return
        ;;
    --pause-until)
        mapfile -t COMPREPLY < <(compgen -W "tomorrow" -- "$cur")
        return
        ;;
    --pause-for)
        COMPREPLY=()
        return
        ;;
    --sync-folder)
        mapfile -t COMPREPLY < <(compgen -d -- "$cur"; compgen -W "off" -- "$cur")
        return
        ;;
    esac

    # --help and --version exit at once, so they come alone. An action asks the running copy one
    # thing, so a line has one at most; --json goes with --status alone.
    case "$before" in
    "") offer="$exits $actions --json" ;;
    --status) offer="--json" ;;
    --json) offer="--status" ;;
    *) offer="" ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$offer" -- "$cur")
}
complete -F _tarvolin tarvolin
