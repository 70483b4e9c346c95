#!/usr/bin/env bash
# The binary started as a user might start it wrongly: each start must end at once with exit code 1
# and an error line that says what is wrong, never a crash or a black screen; a good start still
# exits 0. Every run plays in a temporary data folder.
# Usage: bad_start.sh SKYMERGE_BINARY RESOURCES_FOLDER
set -uo pipefail
bin="$1"
resources="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/empty" "$dir/wrong"
echo "not a game" > "$dir/wrong/readme.txt"
echo "a file" > "$dir/a-file"
failed=0
prefix=()  # a command the binary runs under (another user)

# expect CODE MESSAGE ARGS...
expect() {
    local code="$1" message="$2"
    shift 2
    "${prefix[@]}" "$bin" --headless --frames 5 --data-dir "$dir/data" "$@" > "$dir/log" 2>&1
    local rc=$?
    if [ "$rc" -ne "$code" ]; then
        echo "FAIL: $* exited $rc, not $code"; cat "$dir/log"; failed=1
    elif [ -n "$message" ] && ! grep -q -- "$message" "$dir/log"; then
        echo "FAIL: $*: no line \"$message\""; cat "$dir/log"; failed=1
    else
        echo "ok: $* -> $rc"
    fi
}

expect 1 'resources folder "'"$dir"'/missing" not found' --resources "$dir/missing"
expect 1 'is not a folder' --resources "$dir/a-file"
expect 1 'the start scene "Main" is not in the resources folder' --resources "$dir/empty"
expect 1 'the start scene "Main" is not in the resources folder' --resources "$dir/wrong"
expect 1 'the start scene "NoSuchScene" is not in the resources folder' --resources "$resources" --scene NoSuchScene
expect 1 'the last frame could not be written' --resources "$resources" --screenshot "$dir/a-file/shot.png"
expect 1 'cannot use data folder' --resources "$resources" --data-dir "$dir/a-file/data"
expect 0 '' --resources "$resources"

# A folder the user may not read, and a data folder the user may not write (reported, and the run
# goes on without saving): permissions do not hold for root, who plays as "nobody" when it can.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    if command -v setpriv > /dev/null; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); else as_user=(skip); fi
fi
if [ "${as_user[0]:-}" != skip ]; then
    chmod 755 "$dir"
    mkdir -m 000 "$dir/locked"
    mkdir -m 777 "$dir/home"
    mkdir -m 555 "$dir/home/readonly"
    prefix=("${as_user[@]}")
    expect 1 'cannot read the resources folder' --resources "$dir/locked" --data-dir "$dir/home/data"
    expect 1 'cannot be written' --resources "$resources" --data-dir "$dir/home/readonly"
    prefix=()
    chmod 700 "$dir/locked"
fi
exit $failed
