# Shared by the hot-key sender's desktop tests (sourced after common.bash): the sender and
# receiver programs of hotkey_helper, one line sent on a real F12, and the key map check.
#   source hotkey_common.bash "$@"  → start_sender, send_line, keymap_saved, keymap_restored

helper="$2/hotkey_helper"

fail() {
  echo "FAIL: $*"
  for f in receiver.out receiver.log sender.out sender.log; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

# A command started in the background by a script ignores SIGINT; the sender is started
# as from a desktop, with every signal at its default.
start_sender() { # message
  HOTKEY_MESSAGE="$1" env --default-signal "$helper" sender >sender.out 2>sender.log &
  pids+=($!)
  wait_until 60 grep -q armed sender.out || fail "the sender did not arm"
}

# Opens a receiver window, gives it the focus, presses F12 and waits for the Enter that
# ends the line; the line received is left in receiver.out.
send_line() { # what, for the failure message
  press_f12_in_receiver
  wait_until 60 bash -c "! kill -0 $receiver" || fail "the receiver got no Enter ($1)"
}

# Opens a receiver window ($receiver), gives it the focus and presses F12.
press_f12_in_receiver() {
  "$helper" receiver >receiver.out 2>receiver.log &
  receiver=$!
  pids+=("$receiver")
  wait_until 60 xdotool search --onlyvisible --name '^hotkey-receiver$' || fail "no receiver window"
  local win
  win=$(xdotool search --onlyvisible --name '^hotkey-receiver$' | head -n1)
  xdotool windowactivate --sync "$win"
  wait_until 20 bash -c "[ \"\$(xdotool getactivewindow)\" = \"$win\" ]" || fail "the receiver did not get the focus"
  sleep 0.5
  press_f12
}

# Held long enough for the 60 ms polling to see it.
press_f12() {
  xdotool keydown F12
  sleep 0.4
  xdotool keyup F12
}

keymap_saved() { "$helper" keymap >keymap.before || fail "cannot read the key map"; }
keymap_restored() { "$helper" keymap >keymap.after && cmp -s keymap.before keymap.after; }
keymap_changed() { ! keymap_restored; }
expect_keymap_restored() {
  wait_until 20 keymap_restored || { diff keymap.before keymap.after; fail "the key map was not restored"; }
}

# Wine's notepad, in a Wine prefix of this run's own; Wine's first start makes the prefix,
# which takes up to a minute.
start_notepad() {
  export WINEPREFIX="$work/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
  wineboot --init >wine.log 2>&1 || fail "wineboot did not make the prefix"
  wine notepad >>wine.log 2>&1 &
  pids+=($!)
  wait_until 90 xdotool search --onlyvisible --name 'Notepad$' || fail "no notepad window"
  notepad=$(xdotool search --onlyvisible --name 'Notepad$' | head -n1)
}

# Empties notepad, presses F12 in it, waits until the line was typed (the key map changed
# for its last character and is the player's again) and prints what notepad holds, read
# through the clipboard.
notepad_line() {
  xdotool windowactivate --sync "$notepad"
  xdotool key --clearmodifiers ctrl+a Delete
  echo -n cleared | xclip -selection clipboard
  press_f12
  wait_until 10 keymap_changed || fail "the typing did not start"
  wait_until 20 keymap_restored || fail "the typing did not end"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  wait_until 10 bash -c '[ "$(xclip -o -selection clipboard)" != cleared ]'
  xclip -o -selection clipboard | tr -d '\r'
}
