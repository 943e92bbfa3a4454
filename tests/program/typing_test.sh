# The reward code field of the real window takes Hangul from the keyboard, the clipboard and a Korean input method.
source "$(dirname "$0")/window.sh"
start_display

code=개발자780956 # the one code with Hangul in it; it sets the axe to 400
opener=설정나오기숨기기.샵판넬보기
read -r x y <<<"$(centre_of main 보상입력.보상클릭 "press $opener")"

open_field() {
    rm -f "$save"*
    start_game
    enter_hub
    click $(centre_of main $opener)
    click "$x" $((y - 170)) # the field lies above its button
    sleep 1                 # the keyboard is taken from the next frame on
}

confirm() {
    click "$x" "$y"
    eventually "$1" is_saved 도끼 400
    stop_game
}

open_field
LC_ALL=C.UTF-8 xdotool type --delay 200 "${code}한"
xdotool key BackSpace
confirm "typed Hangul did not reach the field"

paste_text() {
    xclip -selection clipboard -quiet >/dev/null 2>&1 <"$work/clipboard" &
    copied() { xclip -selection clipboard -o | cmp -s - "$work/clipboard"; }
    eventually "the clipboard was not set" copied
    xdotool key ctrl+v
    sleep 1
}

# Far too much, and not even text: it is cut to what the field holds, and can be erased.
open_field
head -c 100000 /dev/zero | tr '\0' '\352' >"$work/clipboard"
paste_text
xdotool key --repeat 64 BackSpace
echo "$code" >"$work/clipboard"
paste_text
confirm "pasted Hangul did not reach the field"

# Through a Korean input method, as a player types it: 개발자 put together from its letters, then a switch to the
# Latin keys for the digits. The method's commit of 자 arrives after the 7 that it let past.
start_input_method() {
    export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>>"$work/log" &
    eventually "no session bus came up" test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(<"$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    ibus-daemon --replace --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf 2>>"$work/log" &
    eventually "the input method did not start" ibus engine hangul
    echo "IBUS_ADDRESS=$(ibus address)" >"$work/ibus" # the game reads the address from a file
}
start_input_method
IBUS_ADDRESS=$work/ibus SDL_IM_MODULE=ibus open_field
xdotool key Hangul
xdotool type --delay 200 roqkfwk
xdotool key --delay 0 Hangul 7 # the switch and the first digit, at once
xdotool type --delay 200 80956
confirm "Hangul from the input method did not reach the field"
ibus exit
