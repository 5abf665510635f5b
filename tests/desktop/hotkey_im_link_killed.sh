#!/usr/bin/env bash
# The typing's link to the input method server (fcitx5 connected through XIM and switched
# off) is a process of its own that lives on between lines; killed between two lines, the
# next line notices, starts a new link and arrives whole in Wine's notepad.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
start_xim fcitx5
keymap_saved
start_notepad

message='Hi #3 (金)[生]{丽}+^%~ 百千万亿 长安城外 Q&A!'
start_sender "$message"
sender=${pids[-1]}
expect_notepad_line "$message" "the first line through fcitx5"
link=$(xim_link_of "$sender") || fail "no input method link of the sender after its line"
kill -KILL "$link"
wait_until 10 process_gone "$link" || fail "the link $link did not end on SIGKILL"

expect_notepad_line "$message" "the line after the link was killed"
new_link=$(xim_link_of "$sender") || fail "no input method link of the sender after the line that followed the kill"
[ "$new_link" != "$link" ] || fail "the link $link is still the sender's after it was killed"
echo "the link $link killed; the next line went through a new one, $new_link"
end_sender
echo "PASS"
