# Idle on the title the real program sleeps between frames, and minimised it draws nothing.
source "$(dirname "$0")/window.sh"
start_display

# busy SECONDS: how many hundredths of a second of processor time the game takes over that much real time.
busy() {
    local before
    before=$(processor_time)
    sleep "$1"
    echo $(($(processor_time) - before))
}

start_game
sleep 2
shown=$(busy 5)

xdotool windowunmap --sync "$window"
sleep 1
hidden=$(busy 5)
# The title's frames cost little; drawing them is what costs, even at the few rounds a second of a hidden window.
((hidden * 12 < shown)) || fail "minimised the game took $hidden of 500, shown $shown: it went on drawing"

# Paced frames cost what their pictures cost, so a sixteenth of the pixels takes far less. A loop that waited by
# spinning would take what it could at either size.
xdotool windowmap --sync "$window"
xdotool windowsize --sync "$window" 180 320
sleep 1
small=$(busy 5)
((small * 3 < shown)) || fail "idle on the title the game took $shown of 500, and $small in a small window"

stop_game
echo "idle on the title: $shown of 500, minimised $hidden, in a small window $small"
