#!/usr/bin/env bash
# The input method server stopped (SIGSTOP) in the middle of a hot-key line into Wine's
# notepad (ibus connected through XIM and switched off), then the program closed from its
# main window: the key map is the player's again and the program has ended, each within a
# second of the close. Once ibus goes on, the next run types its line whole.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
start_xim ibus
ibus_daemon=${pids[-1]}
keymap_saved
xmodmap_saved
start_notepad

start_program_sender "$long_message"
start_notepad_line
# ibus as this test started it: the daemon and what it runs.
mapfile -t ibus_processes < <(process_tree "$ibus_daemon")
trap 'kill -CONT "${ibus_processes[@]}" 2>/dev/null || true; cleanup' EXIT
kill -STOP "${ibus_processes[@]}"
sent=$(now_ms)
"$helper" close "$main" >/dev/null || fail "cannot close the main window"
map_back_within_a_second "$sent" "the close with ibus stopped"
ended_within_a_second "$sender" "$sent" "the close with ibus stopped"
kill -CONT "${ibus_processes[@]}"

message='Hi #3 (金)[生]{丽}+^%~ 百千万亿 ABC xyz 长安城外 Q&A!'
start_sender "$message"
expect_notepad_line "$message" "the next run, ibus going on"
echo "PASS"
