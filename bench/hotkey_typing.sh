#!/usr/bin/env bash
# The hot-key sender's lines typed into Wine's notepad, each beside notepad's own floor for
# the same number of keys, measured in the same run under Xvfb with openbox: without an
# input method, with fcitx5 connected through XIM and with ibus connected through XIM (both
# switched off, as players keep them between chats).
#   the longest line: the prefix and 255 different characters, none of them on the keyboard;
#   a 40-character line of Chinese, Shift keys, brackets and letters.
# The floor of a line is as many plain keys (small letters) given at once by
# `xdotool type --delay 0`. Every figure is the time from the F12 press (or the start of
# xdotool) until notepad holds the whole line, read back through the clipboard: Ctrl+A and
# Ctrl+C are pressed once the typing has ended, and notepad handles them after the keys
# before them; the time the reading back takes on its own is taken off. A line that does
# not arrive whole is reported as such.
#
# The typing is timed as the player meets it: the program itself is started, its main
# window's launcher "热键配置" opens the hot-key window, which is composed and armed with its
# own controls (tests/hotkey_helper program; BENCH_SENDER=sender arms the window alone, as
# the desktop tests do); nothing else runs meanwhile but a light watch of the key map
# (xmodmap, a few milliseconds a look); and the build is the optimised one without the
# sanitizers.
# Each input method is timed under an Xvfb of its own, set up as the desktop tests set up
# theirs (tests/desktop/common.bash and hotkey_common.bash).
# Needs the tests built optimised (`cmake --preset optimised && cmake --build --preset
# optimised`), wine, xclip, xdotool, xmodmap, fcitx5 and ibus.
# Usage: bench/hotkey_typing.sh [build-dir] [runs] [input methods, of: none fcitx5 ibus]
set -euo pipefail
here="$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)"
if [ -z "${BENCH_IM:-}" ]; then
  build="$(readlink -f "${1:-build/opt}")"
  [ -x "$build/tests/hotkey_helper" ] || { echo "no $build/tests/hotkey_helper: build the tests first"; exit 1; }
  export BENCH_RUNS="${2:-3}" BAIBAO_SCREEN=1920x1080 HOTKEY_SENDER_ROLE="${BENCH_SENDER:-program}"
  for im in ${3:-none fcitx5 ibus}; do
    BENCH_IM=$im bash "$0" "$build/src/baibao" "$build/tests"
  done
  exit 0
fi
source "$here/tests/desktop/common.bash" "$@"
source "$here/tests/desktop/hotkey_common.bash" "$@"
im=$BENCH_IM

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

long=""
for i in $(seq 0 254); do long+=$(printf "\\u$(printf %04x $((0x4e00 + i)))"); done
short='Hi #3 (金)[生]{丽}+^%~ 百千万亿 ABC xyz 长安 Q&A!'
prefix='//t#u#b#R'
plain() { # count: that many small letters
  local s=""
  while [ ${#s} -lt "$1" ]; do s+="qwertyuiopasdfghjklzxcvbnm"; done
  printf %s "${s:0:$1}"
}

# Polls finer than wait_until: what is timed here is a few hundred milliseconds.
until_true() { for _ in $(seq 1 3000); do "$@" >/dev/null 2>&1 && return 0; sleep 0.02; done; return 1; }
holds() { [ "$(xclip -o -selection clipboard | tr -d '\r\n')" = "$1" ]; }
copied() { # line: Ctrl+A, Ctrl+C, and again where the copy did not come (a Ctrl lost on its way)
  for _ in 1 2 3; do
    ctrl_key a
    ctrl_key c
    for _ in $(seq 1 100); do holds "$1" && return 0; sleep 0.02; done
  done
  return 1
}
# Ms from $start until notepad holds the line, less what the reading back itself takes
# (read again once notepad has nothing left to handle); or "lost" with what it holds.
read_back() { # line
  if copied "$1"; then
    local took=$(($(now_ms) - start)) again
    echo -n cleared | xclip -selection clipboard >/dev/null 2>&1
    again=$(now_ms)
    copied "$1"
    echo $((took - ($(now_ms) - again)))
  else
    echo "lost: $(xclip -o -selection clipboard | tr -d '\r\n')" >&2
    echo lost
  fi
}

xmodmap -pke >xmodmap.before
map_back() { xmodmap -pke | cmp -s - xmodmap.before; }

# The sender armed with the message; one F12 press types it, then the time until notepad
# holds the whole line.
sender_line() { # message
  start_sender "$1"
  clear_notepad
  local changes
  changes=$(map_changes)
  start=$(now_ms)
  press_f12
  # The key map changes for the line's first bound character and is the player's again at
  # its end.
  until_true keymap_changed_since "$changes"
  until_true map_back
  read_back "$prefix$1"
  # The program's single-instance lock goes with it, before the next is started.
  end_sender
}
floor_line() { # count of keys
  local line
  line=$(plain "$1")
  clear_notepad
  start=$(now_ms)
  xdotool type --delay 0 "$line"
  read_back "$line"
}

start_window_manager
[ "$im" = none ] || start_xim "$im"
keymap_saved
start_notepad

long_keys=$(( ${#prefix} + ${#long} ))
short_keys=$(( ${#prefix} + ${#short} ))
lt=() lf=() st=() sf=()
for run in $(seq 1 "$BENCH_RUNS"); do
  lf+=("$(floor_line "$long_keys")")
  lt+=("$(sender_line "$long")")
  sf+=("$(floor_line "$short_keys")")
  st+=("$(sender_line "$short")")
  echo "$im run $run: longest line ${lt[-1]} ms (floor ${lf[-1]} ms), 40-character line ${st[-1]} ms (floor ${sf[-1]} ms)"
done
report() { # what, ours..., floors...
  local what=$1 n=$(( ($# - 1) / 2 ))
  shift
  local o f
  o=$(printf '%s\n' "${@:1:$n}" | median)
  f=$(printf '%s\n' "${@:$((n + 1)):$n}" | median)
  if printf '%s\n' "${@:1:$n}" | grep -q lost; then
    echo "$im, $what: not always whole (floor median $f ms)"
  else
    awk -v w="$what" -v im="$im" -v o="$o" -v f="$f" 'BEGIN { printf "%s, %s: median %.0f ms, floor median %.0f ms, ratio %.2f\n", im, w, o, f, o / f }'
  fi
}
report "longest line ($long_keys keys)" "${lt[@]}" "${lf[@]}"
report "40-character line ($short_keys keys)" "${st[@]}" "${sf[@]}"
