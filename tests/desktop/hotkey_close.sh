#!/usr/bin/env bash
# The program closed from its main window in the middle of a hot-key line: no key reaches
# the target after the close (the target logs when each key came), the key map is the
# player's again and the program has ended, each within a second of the close.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
keymap_saved
xmodmap_saved
start_program_sender "$long_message"
HOTKEY_RECEIVER_LOG=1 start_receiver_line
sent=$(now_ms)
closed=$("$helper" close "$main") || fail "cannot close the main window"
map_back_within_a_second "$sent" "the close"
ended_within_a_second "$sender" "$sent" "the close"
keymap_restored || { diff keymap.before keymap.after; fail "the close left the key map changed"; }
# Keys typed just before the close are still handled just after it: a moment is allowed for
# them, far less than the rest of the line would take.
stays_false 1 bash -c "! kill -0 $receiver" || fail "the line went on to its Enter after the close"
last=$(awk '$1 == "key" { t = $2 } END { print t }' receiver.log)
[ -n "$last" ] || fail "the receiver got no key before the close"
[ $((last - closed)) -lt 250 ] || fail "a key reached the receiver $((last - closed)) ms after the close"
echo "the last key came $((last - closed)) ms after the close, $(awk '$1 == "key" { n = $3 } END { print n }' receiver.log) characters in"
echo "PASS"
