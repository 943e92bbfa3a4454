# Idle on the title the real program sleeps between frames, and minimised it draws nothing.
source "$(dirname "$0")/window.sh"
start_display

# busy SECONDS: how many hundredths of a second of processor time the game takes over that much real time.
busy() {
    ticks() { awk -v hertz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 100 / hertz) }' "/proc/$game/stat"; }
    local before
    before=$(ticks)
    sleep "$1"
    echo $(($(ticks) - before))
}

start_game
sleep 2
shown=$(busy 5)
# A loop that waited by spinning would take all 500.
((shown < 300)) || fail "idle on the title the game took $shown of 500"

xdotool windowunmap --sync "$window"
sleep 1
hidden=$(busy 5)
# The title's frames cost little; drawing them is what costs, even at the few rounds a second of a hidden window.
((hidden * 12 < shown)) || fail "minimised the game took $hidden of 500, shown $shown: it went on drawing"

stop_game
echo "idle on the title: $shown of 500, minimised: $hidden"
