#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed completions of the command line, run by each shell as on a Tab: what bash,
# zsh and fish offer after a line typed so far. zsh runs on a terminal of its own (zpty), with
# its completion system loaded as a user's is, and its listing is read back. A missing zsh or
# fish is skipped; bash is required.
# usage: check_completions.sh <prefix>
set -euo pipefail
prefix=$(cd "$1" && pwd)
bash_file=$prefix/share/bash-completion/completions/tarvolin
zsh_dir=$prefix/share/zsh/vendor-completions
fish_file=$prefix/share/fish/vendor_completions.d/tarvolin.fish

# A line as typed up to the cursor | the options offered there, sorted. The last also catches
# fish offering files: the shells run in a folder that holds one.
cases=(
    "tarvolin --st|--status"
    "tarvolin --|--export --export-log --help --json --log-now --pause --pause-for --pause-until --resume --show --status --sync-folder --version"
    "tarvolin --pause-until |tomorrow"
    "tarvolin --export |csv json"
    "tarvolin --sync-folder o|off"
    "tarvolin --export-log j|json"
    "tarvolin --status --|--json"
    "tarvolin --json --|--status"
    "tarvolin --pause |"
)
lines=("${cases[@]%%|*}")

# No user's settings are read, and what the shells write goes with the folder.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME=$tmp ZDOTDIR=$tmp/zdot XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
export XDG_CACHE_HOME=$tmp/cache LC_ALL=C
mkdir "$ZDOTDIR"
cd "$tmp"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Each prints, for each line given, the options the shell offers there, sorted, on one line.
offers_bash() {
    bash --norc --noprofile -c '
        if [ -f /usr/share/bash-completion/bash_completion ]; then
            . /usr/share/bash-completion/bash_completion
        fi
        . "$0"
        [[ $(complete -p tarvolin) =~ -F\ ([^ ]+) ]] || exit 1
        for COMP_LINE; do
            read -ra COMP_WORDS <<<"$COMP_LINE"
            [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
            COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
            COMP_POINT=${#COMP_LINE}
            COMPREPLY=()
            "${BASH_REMATCH[1]}" tarvolin "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
            echo $(printf "%s\n" "${COMPREPLY[@]}" | sort)
        done' "$bash_file" "$@"
}

offers_fish() {
    fish --no-config -c '
        source $argv[1]
        for line in $argv[2..]
            echo (complete -C"$line" | string replace -r "\t.*" "" | sort)
        end' "$fish_file" "$@"
}

# zsh lists the matches on ^Xl (list-choices), one a line: "--status  :: Print...", "csv  ::
# comma-separated values". Its prompt
# hook marks where each answer ends. Then one more line: what Tab made of "tarvolin --st", as a
# stand-in tarvolin function receives it on Enter.
offers_zsh() {
    # compinit reads only zsh's base completion functions (all that _arguments needs) and the
    # installed folder: the whole of fpath takes it over a second.
    {
        printf 'fpath=(%q ${(M)fpath:#*/Completion(|/Base)})\n' "$zsh_dir"
        cat <<'EOF'
autoload -U compinit && compinit -u -D
bindkey -e
bindkey '^Xl' list-choices
zstyle ':completion:*' list-separator '::'
unsetopt beep prompt_sp
unset zle_bracketed_paste
LISTMAX=1000 PS1='%% '
precmd() { print -r -- "<DONE$((++answers))>" }
tarvolin() { print -r -- "<ARGS:$*>" }
EOF
    } >"$ZDOTDIR/.zshrc"
    cat >"$tmp/drive.zsh" <<'EOF'
setopt extended_glob
zmodload zsh/zpty
zpty shell zsh -d -i
n=1
zpty -r shell out "*<DONE$n>*"
for line; do
    zpty -w -n shell "$line"$'\C-xl\C-a\C-k\r'
    zpty -r shell out "*<DONE$((++n))>*"
    offers=()
    for listed in ${(f)${out//$'\r'}}; do
        listed=${listed//$'\e'\[[0-9;?]#[A-Za-z]}
        [[ $listed == (#b)([^:]##)\ ##::\ * ]] && offers+=(${=match[1]})
    done
    print -r -- ${(o)offers}
done
zpty -w -n shell $'tarvolin --st\t\r'
zpty -r shell out "*<DONE$((++n))>*"
[[ $out == (#b)*\<ARGS:([^\>]#)\>* ]] && print -r -- $match[1]
zpty -d shell
EOF
    # A stuck zsh fails the check rather than hanging it.
    timeout 20 zsh -f "$tmp/drive.zsh" "$@" || fail "zsh did not answer (status $?)"
}

check() {
    local shell=$1 answers i=0
    mapfile -t answers < <("offers_$shell" "${lines[@]}")
    for case in "${cases[@]}"; do
        [ "${answers[i]-}" = "${case#*|}" ] ||
            fail "$shell offers [${answers[i]-}] after '${case%%|*}', not [${case#*|}]"
        i=$((i + 1))
    done
    if [ "$shell" = zsh ] && [ "${answers[i]-}" != --status ]; then
        fail "zsh's Tab made 'tarvolin ${answers[i]-}' of 'tarvolin --st', not 'tarvolin --status'"
    fi
    echo "$shell: ok"
}

for shell in bash zsh fish; do
    if command -v "$shell" >/dev/null; then
        check "$shell"
    elif [ "$shell" = bash ]; then
        fail "bash is missing"
    else
        echo "$shell is missing: its completions are not checked"
    fi
done
