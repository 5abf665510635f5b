#!/usr/bin/env bash
# The hot-key sender ended in the middle of a line by SIGTERM, SIGINT or SIGHUP: the
# typing stops (the line's Enter never comes), the key map is the player's again within a
# second of the signal, before the program ends, and the program ends within that second. The line goes to a window that answers the
# window manager's ping and to one that does not (the sender then times its waits rather
# than asking the target).
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
keymap_saved
# Sixty different characters the keyboard lacks: several seconds of typing.
message=$long_message
xmodmap_saved

for case in TERM:ping INT:ping HUP:ping TERM:noping INT:noping HUP:noping; do
  sig=${case%%:*}
  if [ "${case#*:}" = noping ]; then export HOTKEY_RECEIVER_NO_PING=1; else unset HOTKEY_RECEIVER_NO_PING; fi
  start_sender "$message"
  sender=${pids[-1]}
  # Mid-line: a spare key code is bound.
  start_receiver_line "$case"
  sent=$(now_ms)
  kill -"$sig" "$sender"
  map_back_within_a_second "$sent" "SIG$sig ($case)"
  keymap_restored || { diff keymap.before keymap.after; fail "SIG$sig left the key map changed ($case)"; }
  ended_within_a_second "$sender" "$sent" "SIG$sig ($case)"
  # The line was cut: the receiver, which ends on the line's Enter, got none.
  stays_false 1 bash -c "! kill -0 $receiver" || fail "the line went on to its Enter after SIG$sig ($case)"
  [ "$(wc -l <receiver.out)" -eq 0 ] || fail "the receiver got the whole line after SIG$sig ($case)"
  kill "$receiver" 2>/dev/null || true
done
echo "PASS"
