#!/usr/bin/env bash
# The binary, headless and in TV mode, against loopback stand-ins of its three services
# (online_services_server.py), as a player would meet them: the start-up opens a game-centre session
# and reports it; the diamond shop lists the game centre's packs, a pack bought creates its order at
# the game centre, the store confirms it and the pay result credits its diamonds once; the shop's
# video button shows the ad feed's ad (picture and QR code). A second run with every service address
# on a closed port plays the same script: each client fails with a log line and the game plays on
# (the shop falls back to its local packs). No password, token or whole answer reaches the log.
# With SCREENSHOT=FILE set, the first run writes its last frame (the ad dialog) there.
# Usage: online_services_run.sh SKYMERGE_BINARY SOURCE_DIR
set -euo pipefail
bin="$1"
src="$2"
dir="$(mktemp -d)"
server_pid=""
cleanup() {
    local rc=$?
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
    exit "$rc"
}
trap cleanup EXIT
fail() { echo "$1"; shift; for f in "$@"; do echo "--- $f"; tail -40 "$f"; done; exit 1; }

# The player has finished the tutorial and signed in today, so the home screen answers every button.
# Design-resolution points (1080x1920, y down): the diamond shop's "+", its first pack, its video.
plus="1042 86"; pack="299 939"; video="831 435"
tap() { echo "$1 down $2"; echo "$(($1 + 2)) up $2"; }
{ tap 30 "$plus"; tap 150 "$pack"; tap 500 "$video"; } > "$dir/script.txt"

prepare() {  # data folder: a player past the tutorial, TV mode, purchases that succeed
    mkdir -p "$1/Update"
    python3 "$(dirname "$0")/seed_record.py" "$1" "$src"
    echo '{"Version":"1.0.0","VersionCode":1,"TVMode":true,"Log":true,"ShowFPS":false}' > "$dir/tv.json"
    python3 "$src/tools/encipher_config.py" --plain "$dir/tv.json" --out "$1/Update/Config.json" > /dev/null
    echo '{"purchase":"succeed"}' > "$1/desktop_plugin.json"
}
run() {  # name url [screenshot]
    local name=$1 url=$2 shot=()
    [ -n "${3:-}" ] && shot=(--screenshot "$3")
    prepare "$dir/$name"
    "$bin" --headless --frames 640 --data-dir "$dir/$name" --script "$dir/script.txt" "${shot[@]}" \
        --game-center-url "$url" --publisher-url "$url" --log-level debug > "$dir/$name.log" 2>&1 ||
        fail "run $name failed" "$dir/$name.log"
}

python3 "$(dirname "$0")/online_services_server.py" "$dir/port" "$dir/server.log" 100 60 &
server_pid=$!
for _ in $(seq 100); do [ -s "$dir/port" ] && break; sleep 0.05; done
[ -s "$dir/port" ] || fail "the loopback server did not start"
url="http://127.0.0.1:$(cat "$dir/port")"

run online "$url" "${SCREENSHOT:-}"
log="$dir/online.log"
server="$dir/server.log"
grep -q '"A": "Client.Report".*"type": "open".*"appId": "B3F7E1C9A0D45E62F1B8C3A7D90E4F16"' "$server" ||
    fail "no game-centre session was reported" "$server" "$log"
grep -q '"A": "Order.GetList"' "$server" || fail "the shop did not ask for the game centre's packs" "$server"
grep -q '"A": "Order.CreateOrder".*"id": 201, "count": 1' "$server" || fail "no order was created" "$server"
grep -q 'native: order(.*"orderId":"T-1"' "$log" || fail "the store did not get the game centre's order" "$log"
grep -q '"A": "Order.GetPayResult"' "$server" || fail "the pay result was not asked for" "$server"
grep -q '"name":"钻石","values":{"获得钻石":60}' "$dir/online/analytics.jsonl" ||
    fail "the pack's 60 diamonds were not credited once" "$dir/online/analytics.jsonl"
[ "$(grep -c '"获得钻石"' "$dir/online/analytics.jsonl")" = 1 ] || fail "diamonds were credited more than once" \
    "$dir/online/analytics.jsonl"
grep -q '"path": "/api/Adv/get_adv"' "$server" || fail "the ad feed was not asked for an ad" "$server"
grep -q '"path": "/ad.png"' "$server" || fail "the ad's picture was not fetched" "$server"
grep -q "screens opened: AlphaBGBlock, KestoAdDialog" "$log" || fail "the ad feed's dialog did not open" "$log"
! grep -q '^\[error\]' "$log" || fail "errors in the online run" "$log"
! grep -q 'tok-secret' "$log" || fail "a token reached the log" "$log"
echo "online: session reported, pack bought and credited, feed ad shown"

closed="http://127.0.0.1:$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
run offline "$closed"
log="$dir/offline.log"
grep -q "Report failed" "$log" || fail "the failed report left no log line" "$log"
grep -q "the local list is used" "$log" || fail "the shop did not fall back to its local packs" "$log"
grep -q "KestoAds.*request failed" "$log" || fail "the failed ad fetch left no log line" "$log"
grep -q "screens opened: AlphaBG, ShopRuby" "$log" || fail "the shop did not open" "$log"
grep -q '"name":"钻石","values":{"获得钻石":60}' "$dir/offline/analytics.jsonl" ||
    fail "the local pack was not bought" "$dir/offline/analytics.jsonl"
grep -q "board saved" "$log" || fail "the game did not play on to its end" "$log"
echo "offline: every client failed with a log line and the game played on"
