# Shared by the hot-key sender's desktop tests (sourced after common.bash): the sender and
# receiver programs of hotkey_helper, one line sent on a real F12, and the key map check.
#   source hotkey_common.bash "$@"  → start_sender, send_line, keymap_saved, keymap_restored

helper="$2/hotkey_helper"

fail() {
  echo "FAIL: $*"
  for f in receiver.out receiver.log sender.out sender.log; do [ -f "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

# Ends the sender started last, before another is started.
end_sender() {
  kill "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null || true
}

# The program itself as the sender, armed through its own windows; $sender and its main
# window $main, which a test may close.
start_program_sender() { # message
  HOTKEY_SENDER_ROLE=program start_sender "$1"
  sender=${pids[-1]}
  main=$(window_of "$main_title") || fail "no main window"
}

# A command started in the background by a script ignores SIGINT; the sender is started
# as from a desktop, with every signal at its default.
# HOTKEY_SENDER_ROLE=program arms it through the program's own windows instead.
start_sender() { # message
  HOTKEY_MESSAGE="$1" env --default-signal "$helper" "${HOTKEY_SENDER_ROLE:-sender}" >sender.out 2>sender.log &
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
  xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^hotkey-receiver$' | head -n1)"
  wait_until 20 grep -q ready receiver.log || fail "the receiver did not get the focus"
  press_f12
}

# The same, and returns once the typing has started (a spare key code is bound).
start_receiver_line() { # [what, for the failure message]
  local changes
  changes=$(map_changes)
  press_f12_in_receiver
  wait_until 20 keymap_changed_since "$changes" || fail "the typing did not start${1:+ ($1)}"
}

# F12 pressed once the sender listens, and held until it has seen it.
sender_says() { grep -c "^$1\$" sender.out || true; }
sender_listening() { [ "$(sender_says listening)" -eq "$(sender_says typed)" ]; }
press_f12() {
  wait_until 20 sender_listening || fail "the sender does not listen to F12"
  local seen
  seen=$(sender_says typed)
  xdotool keydown F12
  wait_until 20 bash -c "[ \$(grep -c '^typed\$' sender.out) -gt $seen ]" || { xdotool keyup F12; fail "the sender did not see F12"; }
  xdotool keyup F12
}

# Also starts watching the changes of the key map: the typing changes it for a character
# the keyboard lacks, which shows that the typing has started however short it is.
keymap_saved() {
  "$helper" keymap >keymap.before || fail "cannot read the key map"
  xkb_dump xkb.before || fail "cannot read the keyboard's XKB description"
  if [ -z "${mapwatch:-}" ]; then
    "$helper" mapwatch >mapwatch.out 2>&1 &
    mapwatch=$!
    pids+=("$mapwatch")
    wait_until 20 grep -q watching mapwatch.out || fail "cannot watch the key map"
  fi
}
map_changes() { grep -c '^mapped$' mapwatch.out || true; }
# The key map has changed since map_changes printed $1.
keymap_changed_since() { [ "$(map_changes)" -gt "$1" ]; }
# The keyboard's whole XKB description as xkbcomp writes it (its types, groups, widths and
# symbols, which the core map does not show), into the file given.
xkb_dump() { # file
  xkbcomp -xkb "$DISPLAY" "$1" 2>/dev/null
}
# A description so written, without the key of the code keymap_ignored names, if any: that
# key's entries of the symbols section are left out (the key's names are those the keycodes
# section gives the code; a code without a name is written as <>, like every other such code).
xkb_but_ignored() { # file
  awk -v code="${keymap_ignored:-none}" '
    /^xkb_keycodes/ { section = "keycodes" }
    /^xkb_(types|compatibility|geometry)/ { section = "" }
    /^xkb_symbols/ { section = "symbols"; if (code != "none" && !named) ignored["<>"] = 1 }
    section == "keycodes" && $0 ~ "^[ \t]*<[^>]+>[ \t]*=[ \t]*" code "[ \t]*;" {
      name = $0; sub(/^[ \t]*/, "", name); sub(/>.*/, ">", name); ignored[name] = 1; named = 1
    }
    section == "symbols" && !skipping && /^[ \t]*key[ \t]+</ {
      name = $0; sub(/^[ \t]*key[ \t]+/, "", name); sub(/>.*/, ">", name)
      skipping = name in ignored
    }
    skipping { if (index($0, "};")) skipping = 0; next }
    { print }' "$1"
}
# The map is the one saved, but for the code keymap_ignored names, if any: the core map and
# the keyboard's whole XKB description.
keymap_restored() {
  "$helper" keymap >keymap.after &&
    cmp -s <(grep -v "^${keymap_ignored:-none} " keymap.before) <(grep -v "^${keymap_ignored:-none} " keymap.after) &&
    xkb_dump xkb.after && cmp -s <(xkb_but_ignored xkb.before) <(xkb_but_ignored xkb.after)
}
expect_keymap_restored() {
  wait_until 20 keymap_restored || {
    diff keymap.before keymap.after
    diff <(xkb_but_ignored xkb.before) <(xkb_but_ignored xkb.after)
    fail "the key map was not restored"
  }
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

# Ctrl with a key, the Ctrl press and release each a command of its own, each once notepad
# has handled the key before (an input method between the keyboard and notepad, as ibus's,
# may hand keys back out of order with the modifiers around them). Where notepad or the
# input method does not answer in time, the key goes all the same (the reading back is
# tried again where a copy does not come).
ctrl_key() { # key
  xdotool keydown ctrl
  "$helper" settle "$notepad" || echo "notepad did not answer before Ctrl+$1"
  xdotool key "$1"
  "$helper" settle "$notepad" || echo "notepad did not answer after Ctrl+$1"
  xdotool keyup ctrl
}

# What notepad holds is the text, read through the clipboard (copied again where the copy
# did not come: a Ctrl lost on its way). (xclip stays behind to serve the clipboard: it
# must not hold the standard output of a command substitution.)
notepad_holds() { # text
  echo -n cleared | xclip -selection clipboard >/dev/null 2>&1
  for _ in 1 2 3; do
    ctrl_key a
    ctrl_key c
    # Wine takes the clipboard a moment before it puts the text there.
    wait_until 5 bash -c '[ "$(xclip -o -selection clipboard | tr -d "\r")" = "$0" ]' "$1" && return 0
  done
  return 1
}

# Empties notepad (Ctrl+A, Delete), and sees that it is empty: a key typed then is all it
# holds. That key is left selected, for the line's first key to replace.
clear_notepad() {
  x_ask xdotool windowactivate --sync "$notepad" >/dev/null || fail "cannot give notepad the focus"
  for _ in 1 2 3; do
    ctrl_key a
    xdotool key Delete
    xdotool key x
    notepad_holds x && return 0
  done
  fail "notepad could not be emptied: it holds '$(xclip -o -selection clipboard | tr -d '\r')'"
}

# Empties notepad, presses F12 in it, waits until the line was typed (the key map changed
# for its last character and is the player's again; or, where given, until the condition
# holds) and leaves what notepad holds, read through the clipboard, in notepad.out.
notepad_line() { # [condition: the typing has ended]
  clear_notepad
  echo -n cleared | xclip -selection clipboard >/dev/null 2>&1
  local changes
  changes=$(map_changes)
  press_f12
  if [ $# -gt 0 ]; then
    rm -f typing.why
    wait_until 30 "$@" || fail "the typing did not end${line_what:+ ($line_what)}$([ ! -s typing.why ] || echo ": $(cat typing.why)")"
  else
    wait_until 10 keymap_changed_since "$changes" || fail "the typing did not start${line_what:+ ($line_what)}"
    wait_until 30 keymap_restored || fail "the typing did not end${line_what:+ ($line_what)}"
  fi
  read_notepad
}

# What notepad holds, once the typing has ended, into notepad.out.
read_notepad() {
  # Copied again where the copy did not come (a Ctrl lost on its way).
  for _ in 1 2 3; do
    ctrl_key a
    ctrl_key c
    # Wine takes the clipboard a moment before it puts the text there.
    wait_until 5 bash -c 'c="$(xclip -o -selection clipboard)" && [ -n "$c" ] && [ "$c" != cleared ]' && break
  done
  xclip -o -selection clipboard | tr -d '\r' >notepad.out
}

# Each line arrives in notepad as composed, and the key map is the player's again after it.
notepad_lines() { # message...
  local message
  for message in "$@"; do
    start_sender "$message"
    expect_notepad_line "$message" "$message"
    end_sender
  done
}

# The same for one line, with the sender already armed (and the condition that the typing
# has ended, where notepad_line is given one).
expect_notepad_line() { # message, what, [condition...]
  line_what=$2 notepad_line "${@:3}"
  local got
  got="$(cat notepad.out)"
  [ "$got" = "//t#u#b#R$1" ] || fail "notepad got '$got', expected '//t#u#b#R$1' ($2)"
  expect_keymap_restored
}

# Milliseconds, and the key map as xmodmap prints it (read in a few milliseconds): to time
# the map's return.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
xmodmap_saved() { xmodmap -pke >xmodmap.before || fail "cannot read the key map"; }
xmodmap_restored() { xmodmap -pke | cmp -s - xmodmap.before; }
# The key map is the player's again within a second of the moment (now_ms) given.
map_back_within_a_second() { # since, what
  until xmodmap_restored; do
    [ $(($(now_ms) - $1)) -lt 5000 ] || { "$helper" keymap >keymap.after; diff keymap.before keymap.after; fail "the key map stayed changed ($2)"; }
  done
  local took=$(($(now_ms) - $1))
  [ "$took" -lt 1000 ] || fail "the key map came back $took ms after $2"
  echo "$2: the key map back within $took ms"
}
# The process has ended within a second of the moment given.
ended_within_a_second() { # pid, since, what
  until ! kill -0 "$1" 2>/dev/null; do
    [ $(($(now_ms) - $2)) -lt 5000 ] || fail "the program did not end ($3)"
    sleep 0.02
  done
  local took=$(($(now_ms) - $2))
  [ "$took" -lt 1000 ] || fail "the program ended $took ms after $3"
  echo "$3: the program ended within $took ms"
}
# Sixty different characters the keyboard lacks: several seconds of typing.
long_message='一二三四五六七八九十百千万亿甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥春夏秋冬东南西北金木水火土日月星云风雨雪霜山川江河湖海天地'
# Presses F12 in notepad with the sender armed and returns once the typing has started (a
# spare key code is bound).
start_notepad_line() {
  clear_notepad
  local changes
  changes=$(map_changes)
  press_f12
  wait_until 20 keymap_changed_since "$changes" || fail "the typing did not start"
}

# An input method server connected to the programs through XIM, as a session's input-method
# set-up starts it (XMODIFIERS for every program started after this), switched off (its
# keyboard state): fcitx5 with pinyin in its profile, or ibus. Each on a D-Bus session bus
# and in a home of this run's own. Ready once it has announced itself on the root window.
start_xim() { # fcitx5 | ibus
  use_own_home
  local server
  start_input_method_bus
  case "$1" in
    fcitx5)
      write_fcitx5_profile
      # The key map stays the X server's: the test compares it before and after each line.
      mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf"
      echo 'Allow Overriding System XKB Settings=False' >"$XDG_CONFIG_HOME/fcitx5/conf/xcb.conf"
      fcitx5 --disable=notificationitem,notifications,kimpanel,wayland,waylandim,clipboard >fcitx5.log 2>&1 &
      pids+=($!)
      server=fcitx
      ;;
    ibus)
      export GSETTINGS_BACKEND=memory
      ibus-daemon --xim --replace --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
        >ibus.log 2>&1 &
      pids+=($!)
      server=ibus
      ;;
    *) fail "no such input method: $1" ;;
  esac
  wait_until 30 bash -c "xprop -root XIM_SERVERS | grep -Eq '@server=$server(,|\$)'" ||
    { cat fcitx5.log ibus.log 2>/dev/null || true; fail "$1 did not open its XIM server"; }
  export XMODIFIERS="@im=$server"
}

# Three lines with Shift keys, brackets, key syntax and Chinese typed into Wine's notepad
# through the input method's XIM, switched off; each arrives whole and the key map is the
# player's again after it.
notepad_through_xim() { # fcitx5 | ibus
  start_window_manager
  start_xim "$1"
  keymap_saved
  start_notepad
  notepad_lines \
    'ab名曰(金)[生] OK' \
    'Hi #3 (金)[生]{丽}+^%~ 百千万亿 ABC xyz 长安城外 Q&A!' \
    'a+b^c%d~e(f)g{h}i[j]k{+}{^}{%}{~}{(}{)}{{}{}}(+^%~)[]长'
}

# The note of bound codes on the root window, watched as it changes (notes.out): a line of
# its words (in decimal) each time it is set, "not found" each time it is removed.
# (The property's name is made known to the X server first: xprop watches no unknown name.)
watch_notes() {
  xprop -root -f _BAIBAO_HOTKEY_BOUND 8s -set _BAIBAO_HOTKEY_BOUND - && xprop -root -remove _BAIBAO_HOTKEY_BOUND ||
    fail "cannot name the note"
  xprop -root -notype -f _BAIBAO_HOTKEY_BOUND 32c -spy _BAIBAO_HOTKEY_BOUND >notes.out 2>&1 &
  pids+=($!)
  wait_until 10 grep -q . notes.out || fail "cannot watch the root window"
}
notes_seen() { wc -l <notes.out; }
# The line of the process given has ended: since the notes_seen given, a note holding a run
# of that process has come, the note was removed after it, and the map is the player's.
# (A line after a killed run first frees what that run left, which may give the map back
# and remove the note before the line's own binding.) What is missing goes to typing.why.
own_note_over() { # notes seen, pid
  tail -n +$(($1 + 1)) notes.out | awk -v pid="$2" '
    /not found/ { over = own; next }
    /=/ {
      words = $0; sub(/^[^=]*= */, "", words); n = split(words, w, /, */)
      # The version (0x42424E02), then the runs: each its length, its process id, ...
      if (w[1] == 1111641602) for (i = 2; i + 1 <= n; i += 1 + w[i]) if (w[i + 1] == pid) own = 1
      over = 0
    }
    END {
      if (!own) print "no note naming process " pid " came on the root window" >"typing.why"
      else if (!over) print "the note naming process " pid " was not removed" >"typing.why"
      exit !over
    }' || return 1
  keymap_restored || {
    {
      echo "the key map is not the player's:"
      diff keymap.before keymap.after
      diff <(xkb_but_ignored xkb.before) <(xkb_but_ignored xkb.after)
    } >typing.why
    return 1
  }
}

# The process given and all its descendants, one process id a line.
process_tree() { # pid
  echo "$1"
  local child
  for child in $(pgrep -P "$1"); do process_tree "$child"; done
}
# The process has ended (its parent may not have reaped it yet).
process_gone() { # pid
  [ ! -e "/proc/$1" ] || [ "$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" = Z ]
}
# The input method link the typing of the process given runs now (a child started as
# "--xim-link FD PID"), if there is one.
xim_link_of() { # pid
  pgrep -P "$1" -f -- '--xim-link' | head -n1 | grep .
}
# When the process started, in clock ticks since boot.
start_time_of() { # pid
  sed 's/^.*) //' "/proc/$1/stat" | cut -d' ' -f20
}

# A run killed (SIGKILL) while its line is still on its first binding, without an input
# method or through the one named (fcitx5 connected through XIM and switched off): the
# line's few characters the keyboard lacks come first, then letters for seconds, so the
# codes bound for them stay bound; the run is killed once they are. The note on the root
# window names the killed run as ended, with every code it left changed; the next run frees
# them and types its line whole into Wine's notepad, and the map (the core map and the XKB
# description) is then exactly the one from before the killed run.
killed_on_first_binding() { # [fcitx5 | ibus]
  start_window_manager
  local lacking='长安城外金木水火' letters='' what='without an input method'
  if [ $# -gt 0 ]; then
    start_xim "$1"
    lacking='长安城外'
    what="through $1"
  fi
  for _ in $(seq 1 9); do letters+=abcdefghijklmnopqrstuvwxyz; done
  keymap_saved
  watch_notes
  start_notepad

  start_sender "$lacking$letters"
  local killed=${pids[-1]}
  start_notepad_line
  kill -KILL "$killed"
  wait "$killed" 2>/dev/null || true
  "$helper" keymap >keymap.killed || fail "cannot read the key map"
  local changed
  changed=$(awk 'NR == FNR { was[$1] = $0; next } was[$1] != $0 { print $1 }' keymap.before keymap.killed)
  [ -n "$changed" ] || fail "the killed run left nothing bound ($what): nothing to try"
  "$helper" note >note.out || fail "cannot read the note"
  echo "the killed run left codes $(echo $changed) bound; its note: $(awk '{ print $4 }' note.out | tr '\n' ' ')"
  [ -s note.out ] || { xprop -root _BAIBAO_HOTKEY_BOUND; fail "no note of what the killed run left bound ($what)"; }
  awk -v pid="$killed" '$1 != pid || $3 != "ended" { bad = 1 } END { exit bad }' note.out ||
    { cat note.out; fail "the note names another run than the killed one, or not as ended ($what)"; }
  local code
  for code in $changed; do
    awk -v code="$code" '$4 == code { found = 1 } END { exit !found }' note.out ||
      { cat note.out; fail "the note does not name code $code, which the killed run left bound ($what)"; }
  done

  local message='Hi #3 (金)[生]{丽}+^%~ 百千万亿 ABC xyz 长安城外 Q&A!' notes
  start_sender "$message"
  notes=$(notes_seen)
  expect_notepad_line "$message" "the next run, after one killed on its first binding ($what)" \
    own_note_over "$notes" "${pids[-1]}"
  [ -z "$("$helper" note)" ] || { "$helper" note; fail "codes are still noted after the next run's line ($what)"; }
  end_sender
}
