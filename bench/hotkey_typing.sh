#!/usr/bin/env bash
# The hot-key sender's longest line (the prefix and 255 different characters, none of them
# on the keyboard) typed into Wine's notepad, against `xdotool type --delay 12` of the same
# line, in turn over several runs under Xvfb with openbox. For each: the time from the F12
# press (or the start of xdotool) until the typing has ended, and how many characters of the
# line notepad holds (read back through the clipboard). Prints both medians and their ratio.
# Needs the tests built (the sender of tests/hotkey_helper), wine, xclip and xdotool.
# Usage: bench/hotkey_typing.sh [build-dir] [runs]
set -euo pipefail
build="$(readlink -f "${1:-build/dev}")"
runs="${2:-3}"
if [ -z "${BENCH_UNDER_XVFB:-}" ]; then
  export BENCH_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build" "$runs"
fi
helper="$build/tests/hotkey_helper"
tmp="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done; wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
export TMPDIR="$tmp" WINEPREFIX="$tmp/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
cd "$tmp"

until_true() { for _ in $(seq 1 3000); do "$@" >/dev/null 2>&1 && return 0; sleep 0.02; done; return 1; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

openbox >/dev/null 2>&1 &
pids+=($!)
until_true xprop -root _NET_SUPPORTING_WM_CHECK
wineboot --init >/dev/null 2>&1
wine notepad >/dev/null 2>&1 &
pids+=($!)
until_true xdotool search --onlyvisible --name 'Notepad$'
notepad=$(xdotool search --onlyvisible --name 'Notepad$' | head -n1)

message=""
for i in $(seq 0 254); do message+=$(printf "\\u$(printf %04x $((0x4e00 + i)))"); done
line="//t#u#b#R$message"
"$helper" keymap >keymap.before
keymap_restored() { "$helper" keymap >keymap.after && cmp -s keymap.before keymap.after; }
"$helper" mapwatch >mapwatch.out 2>&1 &
pids+=($!)
until_true grep -q watching mapwatch.out
map_changes() { grep -c '^mapped$' mapwatch.out || true; }
HOTKEY_MESSAGE="$message" "$helper" sender >sender.out 2>/dev/null &
pids+=($!)
until_true grep -q armed sender.out

clear_notepad() {
  xdotool windowactivate --sync "$notepad"
  xdotool key --clearmodifiers ctrl+a Delete
  echo -n cleared | xclip -selection clipboard >/dev/null 2>&1
}
# Whether notepad holds the line whole, or how many characters it holds.
arrived() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  until_true bash -c '[ "$(xclip -o -selection clipboard)" != cleared ]'
  local got
  got=$(xclip -o -selection clipboard | tr -d '\r\n')
  if [ "$got" = "$line" ]; then echo "the line whole"; else
    echo "$(printf %s "$got" | LC_ALL=C.UTF-8 wc -m) of $(printf %s "$line" | LC_ALL=C.UTF-8 wc -m) characters"; fi
}

ours=() theirs=()
for run in $(seq 1 "$runs"); do
  clear_notepad
  changes=$(map_changes)
  start=$(now_ms)
  xdotool keydown F12
  until_true bash -c "[ \$(grep -c '^typed\$' sender.out) -ge $run ]"
  xdotool keyup F12
  until_true bash -c "[ \$(grep -c '^mapped\$' mapwatch.out) -gt $changes ]"
  until_true keymap_restored
  ours+=($(( $(now_ms) - start )))
  echo "run $run: hot key $((${ours[-1]})) ms, $(arrived)"
  clear_notepad
  start=$(now_ms)
  xdotool type --delay 12 "$line"
  xdotool key Return
  theirs+=($(( $(now_ms) - start )))
  echo "run $run: xdotool type --delay 12 $((${theirs[-1]})) ms, $(arrived)"
  until_true bash -c "[ \$(grep -c '^listening\$' sender.out) -ge $run ]" # 5.5 s after a press
done
o=$(printf '%s\n' "${ours[@]}" | median)
t=$(printf '%s\n' "${theirs[@]}" | median)
awk -v o="$o" -v t="$t" 'BEGIN { printf "hot key median %.0f ms, xdotool type --delay 12 median %.0f ms, ratio %.2f\n", o, t, o/t }'
