#!/usr/bin/env bash
# Two typing runs on one display (two users' programs, or two with their own TMPDIR): a run
# about to type frees only what runs that have ended left bound. While one run types its
# line, another's freeing leaves its codes alone: the line arrives whole and the note still
# names the run. Once that run is killed mid-line, the same freeing gives the player's map
# back (core and XKB) and removes the note.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

free_left_over() { "$2/keymap_free" || fail "the freeing did not run"; }
start_window_manager
keymap_saved

start_sender "$long_message"
sender=${pids[-1]}
start_receiver_line
for _ in 1 2 3; do
  got=$(free_left_over "$@")
  [ "$got" = "nothing freed" ] || fail "a run still typing was freed under ($got)"
  "$helper" note | grep -q ' alive ' || fail "the note no longer names the run that types: $("$helper" note)"
done
wait_until 60 bash -c "! kill -0 $receiver" || fail "the line did not end"
[ "$(cat receiver.out)" = "//t#u#b#R$long_message" ] || fail "the line came as '$(cat receiver.out)'"
expect_keymap_restored
kill "$sender"
wait "$sender" 2>/dev/null || true

start_sender "$long_message"
killed=${pids[-1]}
start_receiver_line
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
! keymap_restored || fail "the killed run left nothing bound: nothing to try"
"$helper" note | grep -q ' ended ' || fail "the note does not name the killed run as ended: $("$helper" note)"
[ "$(free_left_over "$@")" = freed ] || fail "what the killed run left was not freed"
expect_keymap_restored
[ -z "$("$helper" note)" ] || fail "the note stayed: $("$helper" note)"
echo "PASS"
