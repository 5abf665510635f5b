#!/usr/bin/env bash
# The hot-key sender types into a Windows program under Wine: under Xvfb with openbox,
# Wine's notepad (with a Wine prefix of this run's own) receives exactly the composed
# line after a real F12 press, for the test message, for a message of more different
# characters the keyboard lacks than the map has free key codes, and for one holding
# every bracket, brace and key-syntax character (with the keys of the main block, never
# those of the keypad, which Wine drops). Each line is read back through the
# clipboard. The key map is the player's again after every line.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
keymap_saved
start_notepad

# Each line holds a character the keyboard lacks: the key map changes while the line is
# typed, and is restored once the whole line is done.
notepad_lines \
  '你好，长安城┌─┐╬█ a+b~c{d(%e Hello World abcXYZ' \
  '一二三四五六七八九十百千万亿甲乙丙丁戊己庚辛壬癸，长安城' \
  'a+b^c%d~e(f)g{h}i[j]k{+}{^}{%}{~}{(}{)}{{}{}}(+^%~)[]长'
echo "PASS"
