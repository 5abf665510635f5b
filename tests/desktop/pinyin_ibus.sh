#!/usr/bin/env bash
# Chinese through ibus with libpinyin, on a D-Bus session bus and in a home of this run's
# own, under Xvfb with openbox. In 密道 (the window test's case, run here on the xcb
# platform with ibus's Qt module, where it must pass rather than be skipped) pinyin
# committed in the query, then typed while the result box has the focus and committed or
# given up with Esc, ends as the same typed in the query box, and the program goes on.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
start_window_manager

window_test="$(dirname "$program")/../tests/test_puzzles_ui_poem_window_test"
[ -x "$window_test" ] || fail "no window test at $window_test"

# ibus and its engine keep their settings in memory and their files under this run's
# home only; libpinyin, left at its defaults, starts in Chinese and commits its first
# candidate on Space.
use_own_home
export GSETTINGS_BACKEND=memory

start_input_method_bus
ibus-daemon --replace --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
  >ibus.log 2>&1 &
pids+=($!)
# Ready once the daemon has started the engine and types with it (`ibus engine NAME`
# fails even where it sets the engine, so the engine is asked for after it).
libpinyin_engaged() {
  ibus engine libpinyin >/dev/null 2>&1 || true
  [ "$(ibus engine 2>/dev/null)" = libpinyin ]
}
wait_until 30 libpinyin_engaged || { cat ibus.log; fail "ibus did not take libpinyin as its engine"; }

out="$(QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus "$window_test" pinyinThroughIbus 2>&1)" || {
  echo "$out"
  cat ibus.log
  exit 1
}
echo "$out"
for c in "yue committed" "yue given up"; do
  grep -qxF "PASS   : PoemWindowTest::pinyinThroughIbus($c)" <<<"$out" || fail "pinyinThroughIbus($c) not run"
done
echo "1 passed, 0 failed"
