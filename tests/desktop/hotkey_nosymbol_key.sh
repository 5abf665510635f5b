#!/usr/bin/env bash
# A spare key whose XKB description is one group of one level holding no symbol (as a
# keymap compiled with such an entry gives it): the sender binds and frees it like any
# other spare code. A line with Chinese arrives whole in Wine's notepad, the program is
# still running afterwards, and the keyboard's XKB description is again the one uploaded.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

start_window_manager
"$helper" keymap >keymap.start || fail "cannot read the key map"
xkbcomp -xkb "$DISPLAY" map.xkb 2>/dev/null || fail "cannot dump the keyboard's XKB description"
# The name the keycodes section gives a code, if any.
key_name() { # code
  awk -v code="$1" '/^xkb_keycodes/ { on = 1 } on && /^};/ { exit }
    on && $0 ~ "^[ \t]*<[^>]+>[ \t]*=[ \t]*" code "[ \t]*;" { sub(/^[ \t]*/, ""); sub(/>.*/, ">"); print; exit }' map.xkb
}
# The lowest code without a symbol that has a name.
name=""
for code in $(awk '{ for (i = 2; i <= NF; i++) if ($i != "0") next; print $1 }' keymap.start); do
  name=$(key_name "$code")
  [ -z "$name" ] || break
done
[ -n "$name" ] || fail "no key code without a symbol has a name"
entry="key $name { type= \"ONE_LEVEL\", symbols[Group1]= [ NoSymbol ] };"
awk -v entry="$entry" '{ print } /^xkb_symbols/ { print "    " entry }' map.xkb >nosymbol.xkb
xkbcomp nosymbol.xkb "$DISPLAY" >xkbcomp.log 2>&1 || { cat xkbcomp.log; fail "cannot upload the keymap"; }
# The key's entry as the display now gives it, on one line.
now_entry=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | awk -v name="$name" '
  /^xkb_symbols/ { on = 1 }
  on && !inkey && index($0, "key " name " ") { inkey = 1 }
  inkey { text = text " " $0; if (index($0, "};")) exit }
  END { gsub(/[ \t]+/, " ", text); sub(/^ /, "", text); print text }')
[ "$now_entry" = "$(echo "$entry" | tr -s ' ')" ] ||
  fail "the uploaded keymap did not take: code $code ($name) is '$now_entry'"
echo "code $code ($name): $now_entry"

# Where the program has ended meanwhile (it crashed on the key), a failure says so.
eval "line_$(declare -f fail)"
fail() {
  if [ -n "${sender:-}" ] && ! kill -0 "$sender" 2>/dev/null; then
    local status=0
    wait "$sender" 2>/dev/null || status=$?
    echo "the program had ended, with status $status"
  fi
  line_fail "$@"
}

keymap_saved
start_notepad
message='你好，长安城┌─┐ Hello 百千万亿'
start_sender "$message"
sender=${pids[-1]}
expect_notepad_line "$message" "with a spare key of one level without a symbol"
kill -0 "$sender" 2>/dev/null || fail "the program ended after typing the line"
end_sender
echo "PASS"
