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
# Starts a run on the longest line and kills it half a second into it ($killed).
kill_mid_line() {
  start_sender "$longest"
  killed=${pids[-1]}
  start_notepad_line
  sleep 0.5 # the moment of the kill is the case's own
  kill -KILL "$killed"
  wait "$killed" 2>/dev/null || true
  ! keymap_restored || fail "the killed run left nothing bound: nothing to try"
}
watch_notes
# The line after a killed run has ended once a note of its own has come and gone, and the
# map is the player's.
next_run_line() { # message, what
  start_sender "$1"
  local notes
  notes=$(notes_seen)
  expect_notepad_line "$1" "$2" own_note_over "$notes" "${pids[-1]}"
  end_sender
}

kill_mid_line
next_run_line 'Hi #3 (金)[生]{丽}+^%~ 百千万亿 ABC xyz 长安城外 Q&A!' "after a run killed mid-line"
start_sender '你好，长安城'
expect_notepad_line '你好，长安城' "the run after that"
end_sender

# Killed again; the player binds one of the codes it left bound before the next run.
kill_mid_line
# One of the codes it left bound, as it noted them on the root window: one with a key name,
# where there is one, so that the rest of the keyboard's XKB description stays compared
# (the codes without a name all stand in it as <>).
noted_left=$("$helper" note | awk -v pid="$killed" '$1 == pid && $3 == "ended" { print $4 }')
[ -n "$noted_left" ] || { "$helper" note; fail "the killed run left no note of what it bound"; }
xkb_dump xkb.killed || fail "cannot read the keyboard's XKB description"
player_code=$(awk -v noted="$noted_left" '
  /^xkb_keycodes/ { on = 1 }
  on && /^};/ { on = 0 }
  on && /^[ \t]*<[^>]+>[ \t]*=[ \t]*[0-9]+;/ { code = $NF; sub(/;/, "", code); named[code] = 1 }
  END { n = split(noted, c, /[ \n]+/); for (i = 1; i <= n; i++) if (c[i] in named) { print c[i]; exit } print c[1] }' xkb.killed)
xmodmap -e "keycode $player_code = F20" || fail "cannot bind a key"
# The key map compared from here on is the player's but for that code, which must keep F20.
keymap_ignored=$player_code
next_run_line '长安城外 Q&A!' "with a code the player bound since"
grep -q "^$player_code ffd1 " keymap.after || fail "the code the player bound was changed: $(grep "^$player_code " keymap.after)"
echo "PASS"
