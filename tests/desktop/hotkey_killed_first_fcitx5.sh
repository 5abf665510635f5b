#!/usr/bin/env bash
# The same as hotkey_killed_first.sh, through fcitx5 connected through XIM and switched
# off: a run killed (SIGKILL) on its first binding is named as ended in the note with the
# codes it left bound; the next run frees them and its line arrives whole in Wine's notepad,
# and the key map and the XKB description are those from before the killed run.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

killed_on_first_binding fcitx5
echo "PASS"
