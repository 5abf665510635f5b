#!/usr/bin/env bash
# A run of the program killed (SIGKILL) half a second into its longest line cannot give
# the key map back; the next run frees what it left bound before it reads the player's
# map: its line arrives whole in Wine's notepad, and the map is then exactly the one from
# before the killed run. A code the player binds meanwhile is left as the player bound it,
# and the rest freed.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
keymap_saved
start_notepad

# The prefix and 255 different characters, none of them on the keyboard.
longest=""
for i in $(seq 0 254); do longest+=$(printf "\\u$(printf %04x $((0x4e00 + i)))"); done
# Starts a run on the longest line and kills it half a second into it.
kill_mid_line() {
  start_sender "$longest"
  local killed=${pids[-1]}
  start_notepad_line
  sleep 0.5 # the moment of the kill is the case's own
  kill -KILL "$killed"
  wait "$killed" 2>/dev/null || true
  ! keymap_restored || fail "the killed run left nothing bound: nothing to try"
}
# The note of what a run has bound, on the root window, as it changes: a line with its value
# for each binding, "not found" once it is removed.
# (The property's name is made known to the X server first: xprop watches no unknown name.)
xprop -root -f _BAIBAO_HOTKEY_BOUND 8s -set _BAIBAO_HOTKEY_BOUND - && xprop -root -remove _BAIBAO_HOTKEY_BOUND ||
  fail "cannot name the note"
xprop -root -notype -spy _BAIBAO_HOTKEY_BOUND >notes.out 2>&1 &
pids+=($!)
wait_until 10 grep -q . notes.out || fail "cannot watch the root window"
# The line after a killed run: the run first frees what the killed one left and removes its
# note, which gives the player's map back before its own first binding; the line has ended
# once a note of its own has come and gone, and the map is the player's.
typing_over() {
  tail -n +$((notes + 1)) notes.out | awk '/=/ { noted = 1; over = 0 } /not found/ { over = noted } END { exit !over }' &&
    keymap_restored
}
next_run_line() { # message, what
  start_sender "$1"
  notes=$(wc -l <notes.out)
  expect_notepad_line "$1" "$2" typing_over
  end_sender
}

kill_mid_line
next_run_line 'Hi #3 (金)[生]{丽}+^%~ 百千万亿 ABC xyz 长安城外 Q&A!' "after a run killed mid-line"
start_sender '你好，长安城'
expect_notepad_line '你好，长安城' "the run after that"
end_sender

# Killed again; the player binds one of the codes it left bound before the next run.
kill_mid_line
# One of the codes it left bound, as it noted them on the root window.
player_code=$(xprop -root -notype _BAIBAO_HOTKEY_BOUND | sed -n 's/^[^=]*= \([0-9]*\).*/\1/p')
[ -n "$player_code" ] || fail "the killed run left no note of what it bound"
xmodmap -e "keycode $player_code = F20" || fail "cannot bind a key"
# The key map compared from here on is the player's but for that code, which must keep F20.
keymap_ignored=$player_code
next_run_line '长安城外 Q&A!' "with a code the player bound since"
grep -q "^$player_code ffd1 " keymap.after || fail "the code the player bound was changed: $(grep "^$player_code " keymap.after)"
echo "PASS"
