#!/usr/bin/env bash
# The binary, headless, earning with combat planes as a player would: a first run plays the buy
# tutorial through to its end (a plane of level 2 and two of level 1 flown onto combat places,
# three drops onto combat places in all); a second run starts from that save and plays 60 s of game time without
# touching anything; a third start reads what the second left.
#   coins: the second run's closing board holds more coins than it started with (kills paid);
#   rank:  the rank progress the third start restores is above the one the second started with.
# A clean start writes no warning or error line in any of the runs.
# Usage: headless_combat_run.sh SKYMERGE_BINARY coins|rank
set -euo pipefail
bin="$1"
check="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# shellcheck source=board_input.sh
source "$(dirname "$0")/board_input.sh"
{
    for f in 30 40; do echo "$f down $buy"; echo "$((f + 2)) up $buy"; done
    drag 90 "$p0" "$p1"          # level 2, new: its dialog opens
    echo "200 key down Escape"; echo "202 key up Escape"
    drag 240 "$p1" "$c0"         # first combat drop: buying comes back
    for f in 290 300; do echo "$f down $buy"; echo "$((f + 2)) up $buy"; done
    drag 330 "$p0" "$c1"         # the guide's second combat step: second drop
    drag 380 "$p1" "$c2"         # third: the tutorial is done, enemies come
} > "$dir/script.txt"

run() {  # name args...
    local name=$1
    shift
    "$bin" --headless --data-dir "$dir/data" --log-level debug "$@" > "$dir/$name.log" 2>&1 \
        || { echo "run $name failed"; cat "$dir/$name.log"; exit 1; }
    if grep -E '^\[(warning|error)\]' "$dir/$name.log"; then
        echo "run $name wrote the warning or error lines above"
        exit 1
    fi
}
coins_of() {  # line -> the coins it names
    sed -n 's/.* coins \([0-9][0-9.]*\)$/\1/p' <<< "$1"
}
progress_of() {  # log -> the progress of its first restored rank
    grep -o 'rank restored: level [0-9]* progress [0-9]*' "$1" | head -1 | sed 's/.* progress //'
}

run tutorial --frames 500 --script "$dir/script.txt"
run combat --seconds 60
run after --frames 5

start="$(grep -o 'board restored: .*' "$dir/combat.log" | head -1)"
end="$(grep -o 'board saved: .*' "$dir/combat.log" | tail -1)"
echo "started: $start"
echo "closed:  $end"
case "$start" in
    *"planes 0,0,0,0,0,0,0,0,0,0,2,1,1,0,0 coins "*) ;;
    *) echo "the tutorial run did not leave its three combat planes (levels 2, 1, 1)"; cat "$dir/tutorial.log"; exit 1 ;;
esac

case "$check" in
    coins)
        before="$(coins_of "$start")"
        after="$(coins_of "$end")"
        [ -n "$before" ] && [ -n "$after" ] || { echo "no coin amounts in the board lines"; exit 1; }
        awk -v a="$after" -v b="$before" 'BEGIN { exit !(a > b) }' \
            || { echo "coins did not rise in 60 s of combat ($before -> $after)"; exit 1; }
        ;;
    rank)
        before="$(progress_of "$dir/combat.log")"
        after="$(progress_of "$dir/after.log")"
        echo "rank progress: $before -> $after"
        [ -n "$before" ] && [ -n "$after" ] || { echo "no rank restored at start"; exit 1; }
        [ "$after" -gt "$before" ] || { echo "the rank progress of 60 s of combat was not saved"; exit 1; }
        ;;
    *) echo "unknown check $check"; exit 2 ;;
esac
