# SPDX-FileCopyrightText: 2026 The Tarvolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for tarvolin

# --help and --version exit at once, so they come alone. An action asks the running copy one
# thing, so a line has one at most; --json goes with --status alone.
set -l exits -s h -l help -s v -l version
set -l actions -l log-now -l pause -l pause-for -l pause-until -l resume -l show -l sync-folder -l status -l export -l export-log
set -l not_status -l log-now -l pause -l pause-for -l pause-until -l resume -l show -l sync-folder -l export -l export-log
set -l alone "not __fish_seen_argument $exits $actions -l json"

# No option takes a file (--sync-folder a folder), nor is there any other argument.
complete -c tarvolin -f
complete -c tarvolin -n "$alone" -s h -l help -d "Show this help and exit"
complete -c tarvolin -n "$alone" -s v -l version -d "Show the version and exit"
complete -c tarvolin -n "$alone" -l log-now -d "Ask for a set of the next exercise now"
complete -c tarvolin -n "$alone" -l pause -d "Pause reminders"
complete -c tarvolin -n "$alone" -l pause-for -x -d "Pause reminders for a while: 30m, 1h, 1h30m"
complete -c tarvolin -n "$alone" -l pause-until -x -d "Pause reminders until HH:MM, or tomorrow"
complete -c tarvolin -n "__fish_prev_arg_in --pause-until" -x -a "tomorrow"
complete -c tarvolin -n "$alone" -l resume -d "Resume reminders"
complete -c tarvolin -n "$alone" -l show -d "Show the main window"
complete -c tarvolin -n "$alone" -l sync-folder -x -d "Share the day with your other computers through a folder"
complete -c tarvolin -n "__fish_prev_arg_in --sync-folder" -x -a "(__fish_complete_directories) off"
complete -c tarvolin -n "$alone" -l export -x -d "Write every day's figures as CSV or JSON and exit"
complete -c tarvolin -n "$alone" -l export-log -x -d "Write today's log as CSV or JSON and exit"
# Their format, once the option is there (the conditions above are false by then).
complete -c tarvolin -n "__fish_prev_arg_in --export --export-log" -x -a "csv json"
complete -c tarvolin -n "not __fish_seen_argument $exits $actions" -l status -d "Print today's figures on one line and exit"
complete -c tarvolin -n "not __fish_seen_argument $exits $not_status -l json" -l json -d "With --status: print them as a JSON object"
