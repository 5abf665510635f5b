#!/usr/bin/env bash
# The input method server stopped (SIGSTOP) in the middle of a hot-key line into Wine's
# notepad (ibus connected through XIM and switched off), the program left running: the
# line gives up after its wait for an answer, the key map is the player's again within
# five seconds, and the program goes on. Once ibus goes on (SIGCONT), the next line of the
# same run arrives whole.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
start_xim ibus
ibus_daemon=${pids[-1]}
keymap_saved
xmodmap_saved
start_notepad

start_sender "$long_message"
sender=${pids[-1]}
start_notepad_line
# ibus as this test started it: the daemon and what it runs.
mapfile -t ibus_processes < <(process_tree "$ibus_daemon")
trap 'kill -CONT "${ibus_processes[@]}" 2>/dev/null || true; cleanup' EXIT
kill -STOP "${ibus_processes[@]}"
stopped=$(now_ms)
until xmodmap_restored; do
  [ $(($(now_ms) - stopped)) -lt 5000 ] ||
    { "$helper" keymap >keymap.after; diff keymap.before keymap.after; fail "the key map stayed changed 5 s after ibus stopped"; }
  sleep 0.05
done
echo "ibus stopped: the key map back within $(($(now_ms) - stopped)) ms"
expect_keymap_restored
kill -0 "$sender" 2>/dev/null || fail "the program ended as ibus stopped"
wait_until 10 sender_listening ||
  fail "the program does not listen to F12 again after the line gave up"
kill -CONT "${ibus_processes[@]}"

expect_notepad_line "$long_message" "the next line of the same run, ibus going on"
kill -0 "$sender" 2>/dev/null || fail "the program ended"
echo "PASS"
