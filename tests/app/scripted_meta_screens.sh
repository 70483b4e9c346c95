#!/usr/bin/env bash
# The meta-game's screens played by a script as a player would reach them: each one opened from the
# home HUD (unfolding the side column where needed) and closed with the back key (Escape). The debug
# log must show the screen opened and then closed by the key, and the home screen free again.
# With SCREENSHOTS=DIR set, a second run per screen stops while it is open and writes DIR/<name>.png.
# Usage: scripted_meta_screens.sh SKYMERGE_BINARY
set -euo pipefail
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# Design-resolution points (1080x1920, y down).
more="86 340"; shop="84 498"; sign="84 654"; task="84 810"; spin="84 965"; settings="84 1121"; plus="1042 86"
trophy="539 1371"; rank="284 241"; pot="995 645"; buy="540 1800"

tap() { echo "$1 down $2"; echo "$(($1 + 2)) up $2"; }
escape() { echo "$1 key down Escape"; echo "$(($1 + 2)) key up Escape"; }

# name, the screen's object name, then the taps as frame:point pairs.
check() {
    local name=$1 screen=$2; shift 2
    local script="$dir/$name.txt" last=0
    # The tutorial's first step lets only the buy button answer: two purchases end it.
    { tap 6 "$buy"; tap 16 "$buy"; } > "$script"
    for step in "$@"; do
        local f=${step%%:*} p=${step#*:}
        tap "$f" "$p" >> "$script"
        last=$f
    done
    local shot=$((last + 40))
    if [ -n "${SCREENSHOTS:-}" ]; then
        mkdir -p "$SCREENSHOTS"
        "$bin" --headless --frames "$shot" --data-dir "$dir/$name-shot" --script "$script" \
            --screenshot "$SCREENSHOTS/$name.png" --log-level warning > "$dir/$name-shot.log" 2>&1 ||
            { cat "$dir/$name-shot.log"; exit 1; }
    fi
    escape "$shot" >> "$script"
    "$bin" --headless --frames $((shot + 40)) --data-dir "$dir/$name-data" --script "$script" --log-level debug \
        > "$dir/$name.log" 2>&1 || { cat "$dir/$name.log"; exit 1; }
    grep -q "screens opened: .*\b$screen\b" "$dir/$name.log" ||
        { echo "$name: \"$screen\" did not open"; grep "screens\|error" "$dir/$name.log" | tail -20; exit 1; }
    grep -q "screens closed: .*\b$screen\b" "$dir/$name.log" ||
        { echo "$name: the back key did not close \"$screen\""; grep "screens\|error" "$dir/$name.log" | tail -20; exit 1; }
    if grep -q "\[error\]" "$dir/$name.log"; then
        echo "$name: errors in the log"; grep "\[error\]" "$dir/$name.log" | head -20; exit 1
    fi
    echo "$name: opened and closed by the back key"
}

check rank RankCombatDialog "30:$rank"
check saving_pot SavingPotDialog "30:$pot"
check sign_in DailySignDialog "30:$more" "70:$sign"
check tasks DailyTaskDialog "30:$more" "70:$task"
check shop ShopDialog "30:$more" "70:$shop"
check ruby_shop ShopRuby "30:$plus"
check lucky_spin LuckySpinDialog "30:$more" "70:$spin"
check settings SettingDialog "30:$more" "70:$settings"
check career CareerDialog "30:$more" "70:$settings" "110:$trophy"
