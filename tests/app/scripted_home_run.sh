#!/usr/bin/env bash
# The binary played by a script as a new player would, through the guided tutorial: two planes
# bought through the buy button (the button then waits), merged (the new-plane dialog closed with the
# back key), the new plane flown onto a combat place (the button comes back), two more bought and
# flown onto combat places (the tutorial ends); then two more bought and merged, and the combat
# plane of level 2 brought back onto them for a level 3; the game closed and started again must
# show the same board and balance.
# Usage: scripted_home_run.sh SKYMERGE_BINARY
set -euo pipefail
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# shellcheck source=board_input.sh
source "$(dirname "$0")/board_input.sh"
{
    for f in 30 40; do echo "$f down $buy"; echo "$((f + 2)) up $buy"; done
    echo "60 down $buy"; echo "62 up $buy"   # waits for its step: buys nothing
    drag 90 "$p0" "$p1"          # level 2, a new highest level: its dialog opens
    echo "200 key down Escape"; echo "202 key up Escape"
    drag 240 "$p1" "$c0"         # onto a combat place: buying comes back
    for f in 290 300; do echo "$f down $buy"; echo "$((f + 2)) up $buy"; done
    drag 330 "$p0" "$c1"         # the guide's second combat step, twice: the tutorial is done
    drag 370 "$p1" "$c2"
    for f in 420 430; do echo "$f down $buy"; echo "$((f + 2)) up $buy"; done
    drag 450 "$p0" "$p1"         # level 2, not new
    drag 490 "$c0" "$p1"         # level 3, new: its dialog opens
    echo "580 key down Escape"; echo "582 key up Escape"
} > "$dir/script.txt"

"$bin" --headless --frames 620 --data-dir "$dir/data" --script "$dir/script.txt" --log-level debug \
    > "$dir/first.log" 2>&1 || { cat "$dir/first.log"; exit 1; }
saved="$(grep -o 'board saved: .*' "$dir/first.log" | tail -1 | sed 's/^board saved: //')"
"$bin" --headless --frames 5 --data-dir "$dir/data" --log-level debug \
    > "$dir/second.log" 2>&1 || { cat "$dir/second.log"; exit 1; }
restored="$(grep -o 'board restored: .*' "$dir/second.log" | head -1 | sed 's/^board restored: //')"

echo "saved:    $saved"
echo "restored: $restored"
case "$saved" in
    "planes 0,3,0,0,0,0,0,0,0,0,0,1,1,0,0 coins "*) ;;
    *) echo "the script did not leave one plane of level 3 on place 1 and two on combat places"; cat "$dir/first.log"; exit 1 ;;
esac
[ "$saved" = "$restored" ] || { echo "the board or the balance changed over the restart"; exit 1; }
