#!/usr/bin/env bash
# The hot-key sender ended in the middle of a line by SIGTERM, SIGINT or SIGHUP: the
# typing stops, the key map is the player's again within a second of the signal, before
# the program ends, and the program ends. The line goes to a window that answers the
# window manager's ping and to one that does not (the sender then times its waits rather
# than asking the target).
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
keymap_saved
# Sixty different characters the keyboard lacks: several seconds of typing.
message='一二三四五六七八九十百千万亿甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥春夏秋冬东南西北金木水火土日月星云风雨雪霜山川江河湖海天地'
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# The key map as xmodmap prints it: read in a few milliseconds, to time its return.
xmodmap -pke >xmodmap.before || fail "cannot read the key map"
xmodmap_restored() { xmodmap -pke | cmp -s - xmodmap.before; }

for case in TERM:ping INT:ping HUP:ping TERM:noping INT:noping HUP:noping; do
  sig=${case%%:*}
  if [ "${case#*:}" = noping ]; then export HOTKEY_RECEIVER_NO_PING=1; else unset HOTKEY_RECEIVER_NO_PING; fi
  start_sender "$message"
  sender=${pids[-1]}
  changes=$(map_changes)
  press_f12_in_receiver
  # Mid-line: a spare key code is bound.
  wait_until 20 keymap_changed_since "$changes" || fail "the typing did not start ($case)"
  sent=$(now_ms)
  kill -"$sig" "$sender"
  until xmodmap_restored; do
    [ $(($(now_ms) - sent)) -lt 5000 ] || { diff keymap.before keymap.after; fail "SIG$sig left the key map changed ($case)"; }
  done
  took=$(($(now_ms) - sent))
  [ "$took" -lt 1000 ] || fail "the key map came back $took ms after SIG$sig ($case)"
  echo "$case: the key map back within $took ms"
  keymap_restored || { diff keymap.before keymap.after; fail "SIG$sig left the key map changed ($case)"; }
  wait_until 20 bash -c "! kill -0 $sender" || fail "the sender did not end on SIG$sig ($case)"
  kill "$receiver" 2>/dev/null || true
done
echo "PASS"
