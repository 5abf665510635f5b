#!/usr/bin/env bash
# Minimise to a status notifier tray and back, under Xvfb at 1920×1080 with xfwm4 and the
# Xfce panel's notification area (its systray plugin), which shows tray icons as D-Bus
# items, all on a session bus of this run's own (the panel's settings come from this run's
# work directory through the settings daemon on that bus). Minimising hides the main
# window behind an item registered with the panel's status notifier watcher; the panel's
# own click on the icon brings it back where it stood, and so does a double click, once,
# for good. The right button pops up the menu the item hands the panel, which holds
# 计算器, 召唤兽加点 and 关闭 (read and clicked over D-Bus, com.canonical.dbusmenu): 召唤兽加点
# opens the beast attribute window, which goes behind an item of its own and comes back
# where it stood, and whose close brings the main window back where it stood; 计算器
# brings the main window back, and 关闭 ends the program.
set -euo pipefail
BAIBAO_SCREEN=1920x1080
BAIBAO_WM=xfwm4
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"

pet_title='召唤兽属性预测'

# The panel and the settings daemon keep their settings under the work directory: one
# panel along the top of the screen holding nothing but the notification area.
export HOME="$work" XDG_CONFIG_HOME="$work/.config"
mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="icon-size" type="uint" value="16"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray">
      <property name="square-icons" type="bool" value="true"/>
    </property>
  </property>
</channel>
EOF

# xfwm4 comes with this run's session bus; the panel, the settings daemon (started by the
# bus) and the program use it too.
start_window_manager
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" NO_AT_BRIDGE=1
xfce4-panel >panel.log 2>&1 &
panel=$!
pids+=("$panel")

watcher() { # property
  gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
    -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher "$1"
}
host_registered() { watcher IsStatusNotifierHostRegistered | grep -q true; }
wait_until 30 host_registered || fail "the panel registered no status notifier host: $(cat panel.log)"
# The notification area runs in a process of its own, started by the panel.
for p in $(pgrep -P "$panel"); do pids+=("$p"); done

# The item (as "service path") whose tip is the caption, among those registered with the
# watcher.
item_of() { # caption
  local entry service path
  for entry in $(watcher RegisteredStatusNotifierItems | grep -oP "'\K[^']+(?=')"); do
    service=${entry%%/*}
    path=/${entry#*/}
    gdbus call --session -d "$service" -o "$path" -m org.freedesktop.DBus.Properties.Get \
      org.kde.StatusNotifierItem ToolTip 2>/dev/null | grep -qF "'$1'" || continue
    echo "$service $path"
    return 0
  done
  return 1
}
has_item() { item_of "$1" >/dev/null; }
no_item() { ! item_of "$1" >/dev/null; }

# The notification area's window inside the panel (its plug; the same process has other
# windows, such as its tooltips). Holding only our one icon, it is that icon's button,
# square; empty, it is a sliver.
tray_area() {
  local panel
  for panel in $(x_ask xdotool search --classname '^xfce4-panel$'); do
    x_ask xwininfo -tree -id "$panel" | awk '/"wrapper-2.0": \("wrapper-2.0"/ { split($(NF - 1), g, /[x+]/)
      if (g[1] >= g[2] && g[2] >= 16) { print $1; found = 1; exit } } END { exit !found }' && return 0
  done
  return 1
}
click_item() { # button, repeat
  local area
  wait_until 20 tray_area || fail "the panel shows no icon to click"
  area=$(tray_area)
  # The pointer comes onto the icon from elsewhere, as a player's does.
  xdotool mousemove 960 1000 mousemove --window "$area" 13 13 click --repeat "$2" --delay 120 "$1"
}
# The menu the notification area pops up: a window of its own on screen, over the
# others, at least three items high (a tooltip is one line).
popup_menu_open() {
  local w
  for w in $(x_ask xdotool search --onlyvisible --classname '^wrapper-2.0$'); do
    x_ask xwininfo -id "$w" | awk '/Override Redirect State: yes/ { o = 1 } / Height:/ { h = $NF }
      END { exit !(o && h >= 60) }' && return 0
  done
  return 1
}

# Minimising the window with the caption hides it behind an item of its own, which stays.
minimise_to_item() { # caption
  local w
  w=$(window_of "$1") || fail "no window $1 to minimise"
  xdotool windowminimize "$w"
  wait_until 20 hidden "$1" || fail "minimising left $1 on screen"
  wait_until 20 has_item "$1" || fail "minimising $1 registered no item with the panel"
  stays_false 1 no_item "$1" || fail "the item of $1 went by itself"
}
# The window with the caption is back where it stood, not minimised, and its item has gone.
back_from_item() { # caption, place, what brought it back
  back_in_place "$1" "$2" "$3"
  wait_until 20 no_item "$1" || fail "the item of $1 stayed after $3"
}

# The menu the item hands the panel (com.canonical.dbusmenu): its layout, and a click on
# the entry with the label.
menu_of() { # caption → "service menu-path"
  local service path menu
  read -r service path < <(item_of "$1") || fail "no item of $1"
  menu=$(gdbus call --session -d "$service" -o "$path" -m org.freedesktop.DBus.Properties.Get \
    org.kde.StatusNotifierItem Menu | grep -oP "objectpath '\K[^']+")
  [ -n "$menu" ] || fail "the item of $1 hands the panel no menu"
  echo "$service $menu"
}
menu_layout() { # caption
  local service menu
  read -r service menu < <(menu_of "$1")
  gdbus call --session -d "$service" -o "$menu" -m com.canonical.dbusmenu.GetLayout 0 -- -1 '[]'
}
menu_labels() { menu_layout "$1" | grep -oP "'label': <'\K[^']*"; }
menu_click() { # caption, label
  local service menu id
  read -r service menu < <(menu_of "$1")
  id=$(menu_layout "$1" | grep -oP "\(\K\d+(?=, \{[^{}]*'label': <'$2'>)") || fail "no $2 in the menu of $1"
  gdbus call --session -d "$service" -o "$menu" -m com.canonical.dbusmenu.Event "$id" clicked '<0>' 0 >/dev/null
}

"$program" >program.log 2>&1 &
app=$!
pids+=("$app")
wait_until 60 main_visible || fail "no main window"
no_item "$main_title" || fail "an item is registered before minimising"
place=$(settled_place "$main_title")

# The panel's click on the icon brings the window back.
minimise_to_item "$main_title"
click_item 1 1
back_from_item "$main_title" "$place" "a click on the icon"

# A double click: back once, and it stays.
minimise_to_item "$main_title"
click_item 1 2
back_from_item "$main_title" "$place" "a double click on the icon"
stays_false 2 main_hidden || fail "the double click's second click hid the window again"
no_item "$main_title" || fail "the double click's second click put the item back"

# The right button pops up the menu the item hands the panel, whose first entry, 计算器,
# brings the window back.
minimise_to_item "$main_title"
click_item 3 1
wait_until 20 popup_menu_open || fail "the right button popped up no menu"
xdotool key --delay 150 Down Return
back_from_item "$main_title" "$place" "计算器 in the menu of the right button"

# The menu handed to the panel.
minimise_to_item "$main_title"
labels=$(menu_labels "$main_title" | paste -sd ' ')
[ "$labels" = "计算器 召唤兽加点 关闭" ] || fail "the item's menu holds '$labels'"

# 召唤兽加点: the beast attribute window, which goes behind an item of its own and comes
# back where it stood; its close brings the main window back where it stood.
menu_click "$main_title" 召唤兽加点
wait_until 20 visible "$pet_title" || fail "召唤兽加点 did not open the beast attribute window"
wait_until 20 no_item "$main_title" || fail "the main window's item stayed after 召唤兽加点"
main_hidden || fail "召唤兽加点 brought back the main window"
pet_place=$(settled_place "$pet_title")
minimise_to_item "$pet_title"
main_hidden || fail "minimising the beast attribute window showed the main window"
click_item 1 1
back_from_item "$pet_title" "$pet_place" "a click on its icon"
pet=$(window_of "$pet_title")
xdotool windowactivate --sync "$pet" key alt+F4 # the window manager asks the window to close
back_in_place "$main_title" "$place" "closing the beast attribute window"

# 计算器 brings the main window back; 关闭 ends the program through its ordinary shut-down.
minimise_to_item "$main_title"
menu_click "$main_title" 计算器
back_from_item "$main_title" "$place" "计算器"
minimise_to_item "$main_title"
menu_click "$main_title" 关闭
wait_until 30 bash -c "! kill -0 $app" || fail "关闭 did not end the program"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status after 关闭"

echo "1 passed, 0 failed"
