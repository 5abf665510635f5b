#!/usr/bin/env bash
# The hot-key sender ended in the middle of a line by SIGTERM, SIGINT or SIGHUP: the
# typing stops, the key map is the player's again, and the program ends.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
keymap_saved
# Sixty different characters the keyboard lacks: several seconds of typing.
message='一二三四五六七八九十百千万亿甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥春夏秋冬东南西北金木水火土日月星云风雨雪霜山川江河湖海天地'

for sig in TERM INT HUP; do
  start_sender "$message"
  sender=${pids[-1]}
  changes=$(map_changes)
  press_f12_in_receiver
  # Mid-line: a spare key code is bound.
  wait_until 20 keymap_changed_since "$changes" || fail "the typing did not start (SIG$sig)"
  kill -"$sig" "$sender"
  wait_until 20 bash -c "! kill -0 $sender" || fail "the sender did not end on SIG$sig"
  keymap_restored || { diff keymap.before keymap.after; fail "SIG$sig left the key map changed"; }
  kill "$receiver" 2>/dev/null || true
done
echo "PASS"
