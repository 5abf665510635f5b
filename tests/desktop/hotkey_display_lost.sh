#!/usr/bin/env bash
# The X server gone in the middle of a hot-key line (the session ended): the program ends,
# with a status of its own rather than by a signal (no abort, no core dump). The line is
# typed on an X server of the test's own, which it kills.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

Xvfb -displayfd 3 -screen 0 1024x768x24 3>display.out >xvfb.log 2>&1 &
xvfb=$!
pids+=("$xvfb")
wait_until 20 grep -q . display.out || fail "no X server of the test's own"
export DISPLAY=":$(cat display.out)"
start_window_manager
keymap_saved
start_sender "$long_message"
sender=${pids[-1]}
start_receiver_line
kill -KILL "$xvfb"
wait_until 20 bash -c "! kill -0 $sender" || fail "the program did not end within 20 s of the X server's end"
status=0
wait "$sender" 2>/dev/null || status=$?
[ "$status" -lt 128 ] || fail "the program ended by signal $((status - 128)) as the X server went"
[ "$status" -ne 0 ] || fail "the program ended as if nothing had happened"
echo "the program ended with status $status as the X server went"
echo "PASS"
