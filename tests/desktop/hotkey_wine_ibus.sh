#!/usr/bin/env bash
# The hot-key sender types into Wine's notepad with ibus connected to it through XIM and
# switched off, as players keep it between chats: every key makes a round through the
# input method server before notepad handles it. Lines with Shift keys, brackets, key
# syntax and Chinese arrive whole, and the key map is the player's again after each.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

notepad_through_xim ibus
echo "PASS"
