#!/usr/bin/env bash
# A run of the program killed (SIGKILL) while its line is still on its first binding
# (without an input method): the note on the root window names the killed run as ended,
# with the codes it left bound; the next run frees them, its line arrives whole in Wine's
# notepad, and the key map and the keyboard's XKB description are then exactly those from
# before the killed run.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/common.bash" "$@"
source "$(dirname "$(readlink -f "$0")")/hotkey_common.bash" "$@"

killed_on_first_binding
echo "PASS"
