# Sourced by the binary's scripted home runs: the board's points and a drag, as script lines.
# Design-resolution points (1080x1920, y down): the buy button, parking places 0 and 1, combat
# places 0 to 2.
buy="540 1800"
p0="283 1356"; p1="411 1356"; c0="283 1178"; c1="411 1178"; c2="539 1178"
drag() {  # frame from to
    local f=$1 from=$2 to=$3
    echo "$f down $from"
    echo "$((f + 2)) move $to"
    echo "$((f + 4)) move $to"
    echo "$((f + 6)) up $to"
}
