#!/usr/bin/env bash
# Chinese through a real input method: fcitx5 with pinyin, on a D-Bus session bus and in
# a home of this run's own, under Xvfb with openbox. In 密道 (the window test's case, run
# here on the xcb platform with fcitx5's Qt module, where it must pass rather than be
# skipped) pinyin typed with key presses and committed in the query finds 《出塞》, and
# pinyin typed while the result box has the focus goes into the query after what stands
# there, whose search the result box then shows; the typed word never enters the result
# box, and words typed so, one of them committed or given up with Esc, end as the same
# typed in the query box.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
start_window_manager

window_test="$(dirname "$program")/../tests/test_puzzles_ui_poem_window_test"
[ -x "$window_test" ] || fail "no window test at $window_test"

# fcitx5 reads and writes its configuration under this run's home only: the keyboard and
# pinyin as the input methods, Ctrl+Space switching between them.
use_own_home
write_fcitx5_profile
cat >"$XDG_CONFIG_HOME/fcitx5/config" <<'EOF'
[Hotkey]
EnumerateWithTriggerKeys=True

[Hotkey/TriggerKeys]
0=Control+space

[Behavior]
ShareInputState=No
EOF

start_input_method_bus
fcitx5 --disable=notificationitem,notifications,kimpanel,wayland,waylandim,ibusfrontend,fcitx4frontend,xim,clipboard \
  >fcitx5.log 2>&1 &
pids+=($!)
# Ready once it answers on the bus (it prints the state of the focused context, 0 for none).
wait_until 30 fcitx5-remote || { cat fcitx5.log; fail "fcitx5 did not come up on the session bus"; }

cases=(pinyinThroughFcitx pinyinThroughFcitxAsInTheQuery)
passes=("pinyinThroughFcitx()" "pinyinThroughFcitxAsInTheQuery(yue committed)"
  "pinyinThroughFcitxAsInTheQuery(yue given up)")
out="$(QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx "$window_test" "${cases[@]}" 2>&1)" || {
  echo "$out"
  cat fcitx5.log
  exit 1
}
echo "$out"
for c in "${passes[@]}"; do
  grep -qxF "PASS   : PoemWindowTest::$c" <<<"$out" || fail "$c not run"
done
echo "1 passed, 0 failed"
