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
sender=${pids[-1]}
start_notepad_line
sent=$(now_ms)
kill -KILL "$fcitx5_pid"
map_back_within_a_second "$sent" "fcitx5 killed"
# The line stopped there: nothing more is bound for it, and notepad holds less than the line.
changes=$(map_changes)
stays_false 1 keymap_changed_since "$changes" || fail "the line went on after fcitx5 was killed"
echo -n cleared | xclip -selection clipboard >/dev/null 2>&1
read_notepad
[ "$(cat notepad.out)" != "//t#u#b#R$long_message" ] || fail "the whole line arrived although fcitx5 was killed in its middle"
echo "fcitx5 killed: notepad holds $(wc -m <notepad.out) characters of the line"

expect_notepad_line "$long_message" "the next line, without fcitx5"

start_xim fcitx5
fcitx5_started=$(start_time_of "${pids[-1]}")
# Notepad takes up the new server as it comes.
wait_until 30 bash -c "xprop -root XIM_SERVERS | grep -q '@server=fcitx'" || fail "fcitx5 did not come back"
expect_notepad_line "$long_message" "the next line, through the new fcitx5"
# It went through the new server: the sender's link to it was started after it.
link=$(xim_link_of "$sender") || fail "the line after fcitx5 came back went through no input method link"
[ "$(start_time_of "$link")" -ge "$fcitx5_started" ] || fail "the sender's link $link is older than the new fcitx5"
echo "PASS"
