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
# Needs the tests built optimised (`cmake --preset optimised && cmake --build --preset
# optimised`), wine, xclip, xdotool, xmodmap, fcitx5 and ibus.
# Usage: bench/hotkey_typing.sh [build-dir] [runs] [input methods, of: none fcitx5 ibus]
set -euo pipefail
build="$(readlink -f "${1:-build/opt}")"
runs="${2:-3}"
ims="${3:-none fcitx5 ibus}"
if [ -z "${BENCH_UNDER_XVFB:-}" ]; then
  export BENCH_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build" "$runs" "$ims"
fi
helper="$build/tests/hotkey_helper"
[ -x "$helper" ] || { echo "no $helper: build the tests first"; exit 1; }
tmp="$(mktemp -d)"
pids=()
stop_all() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  pids=()
  wineserver -k 2>/dev/null || true
}
trap 'stop_all; rm -rf "$tmp"' EXIT
export TMPDIR="$tmp" WINEPREFIX="$tmp/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
cd "$tmp"

until_true() { for _ in $(seq 1 3000); do "$@" >/dev/null 2>&1 && return 0; sleep 0.02; done; return 1; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
# Ctrl with a key, each press and release a command of its own: an input method between
# the keyboard and notepad can drop a modifier given faster.
ctrl_key() { xdotool keydown ctrl; xdotool key "$1"; xdotool keyup ctrl; }

long=""
for i in $(seq 0 254); do long+=$(printf "\\u$(printf %04x $((0x4e00 + i)))"); done
short='Hi #3 (金)[生]{丽}+^%~ 百千万亿 ABC xyz 长安 Q&A!'
prefix='//t#u#b#R'
plain() { # count: that many small letters
  local s=""
  while [ ${#s} -lt "$1" ]; do s+="qwertyuiopasdfghjklzxcvbnm"; done
  printf %s "${s:0:$1}"
}

# An input method through XIM, on a D-Bus session bus and in a home of its own.
start_im() { # none | fcitx5 | ibus
  unset XMODIFIERS
  [ "$1" = none ] && return 0
  export HOME="$tmp/home-$1" XDG_RUNTIME_DIR="$tmp/run-$1"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  mkdir -p "$XDG_CONFIG_HOME/fcitx5/conf" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  pids+=("$(dbus-daemon --session --fork --address="unix:path=$tmp/bus-$1" --print-pid=1)")
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/bus-$1"
  local server
  if [ "$1" = fcitx5 ]; then
    printf '%s\n' '[Groups/0]' 'Name=Default' 'Default Layout=us' 'DefaultIM=pinyin' '' \
      '[Groups/0/Items/0]' 'Name=keyboard-us' 'Layout=' '' '[Groups/0/Items/1]' 'Name=pinyin' 'Layout=' '' \
      '[GroupOrder]' '0=Default' >"$XDG_CONFIG_HOME/fcitx5/profile"
    echo 'Allow Overriding System XKB Settings=False' >"$XDG_CONFIG_HOME/fcitx5/conf/xcb.conf"
    fcitx5 --disable=notificationitem,notifications,kimpanel,wayland,waylandim,clipboard >/dev/null 2>&1 &
    server=fcitx
  else
    GSETTINGS_BACKEND=memory ibus-daemon --xim --replace --panel=disable --emoji-extension=disable \
      --config=/usr/libexec/ibus-memconf >/dev/null 2>&1 &
    server=ibus
  fi
  pids+=($!)
  until_true bash -c "xprop -root XIM_SERVERS | grep -Eq '@server=$server(,|\$)'"
  export XMODIFIERS="@im=$server"
}

start_notepad() {
  wine notepad >/dev/null 2>&1 &
  pids+=($!)
  until_true xdotool search --onlyvisible --name 'Notepad$'
  notepad=$(xdotool search --onlyvisible --name 'Notepad$' | head -n1)
}
clear_notepad() {
  xdotool windowactivate --sync "$notepad"
  ctrl_key a
  xdotool key Delete
  echo -n cleared | xclip -selection clipboard >/dev/null 2>&1
}
holds() { [ "$(xclip -o -selection clipboard | tr -d '\r\n')" = "$1" ]; }
# Ms from $start until notepad holds the line, less what the reading back itself takes
# (read again once notepad has nothing left to handle); or "lost" with what it holds.
copied() { # line: Ctrl+A, Ctrl+C, and again where the copy did not come (a Ctrl lost on its way)
  for _ in 1 2 3; do
    ctrl_key a
    ctrl_key c
    for _ in $(seq 1 100); do holds "$1" && return 0; sleep 0.02; done
  done
  return 1
}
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
map_changed() { ! map_back; }

# The sender armed with the message; one F12 press types it, then the time until notepad
# holds the whole line.
sender_line() { # message
  HOTKEY_MESSAGE="$1" "$helper" "${BENCH_SENDER:-program}" >sender.out 2>/dev/null &
  local sender=$!
  until_true grep -q armed sender.out
  clear_notepad
  local changes
  changes=$(grep -c '^mapped$' mapwatch.out || true)
  start=$(now_ms)
  xdotool keydown F12
  until_true grep -q '^typed$' sender.out
  xdotool keyup F12
  # The key map changes for the line's first bound character and is the player's again at
  # its end.
  until_true bash -c "[ \$(grep -c '^mapped\$' mapwatch.out) -gt $changes ]"
  until_true map_back
  read_back "$prefix$1"
  kill "$sender"
  wait "$sender" 2>/dev/null || true
}
floor_line() { # count of keys
  local line
  line=$(plain "$1")
  clear_notepad
  start=$(now_ms)
  xdotool type --delay 0 "$line"
  read_back "$line"
}

wineboot --init >/dev/null 2>&1
openbox >/dev/null 2>&1 &
pids+=($!)
until_true xprop -root _NET_SUPPORTING_WM_CHECK
"$helper" mapwatch >mapwatch.out 2>&1 &
pids+=($!)
until_true grep -q watching mapwatch.out

long_keys=$(( ${#prefix} + ${#long} ))
short_keys=$(( ${#prefix} + ${#short} ))
for im in $ims; do
  start_im "$im"
  start_notepad
  lt=() lf=() st=() sf=()
  for run in $(seq 1 "$runs"); do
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
  # Notepad and the input method go; the next are started afresh with their own settings.
  for p in "${pids[@]:2}"; do kill -9 "$p" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  pids=("${pids[@]:0:2}") # openbox and the key map's watch stay
done
