#!/usr/bin/env bash
# The input method server killed in the middle of a hot-key line into Wine's notepad (fcitx5
# connected through XIM and switched off, as players keep it between chats; a crash, its
# tray's "Restart" or an upgrade): the line stops and the key map is the player's again
# within a second; the next F12 of the same run types the next line whole, without the
# server, and after the server has started again, through the new one.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
start_xim fcitx5
fcitx5_pid=${pids[-1]}
keymap_saved
xmodmap_saved
start_notepad

start_sender "$long_message"
start_notepad_line
sent=$(now_ms)
kill -KILL "$fcitx5_pid"
map_back_within_a_second "$sent" "fcitx5 killed"

expect_notepad_line "$long_message" "the next line, without fcitx5"

start_xim fcitx5
# Notepad takes up the new server as it comes.
wait_until 30 bash -c "xprop -root XIM_SERVERS | grep -q '@server=fcitx'" || fail "fcitx5 did not come back"
expect_notepad_line "$long_message" "the next line, through the new fcitx5"
echo "PASS"
