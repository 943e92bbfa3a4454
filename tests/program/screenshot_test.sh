# With the developer's controls, Space in the real window saves the screen as a PNG named by the time of day.
source "$(dirname "$0")/window.sh"
start_display

shots=$work/shots
mkdir "$shots"
cd "$shots"
start_game --developer
shot() { compgen -G '[0-2][0-9]-[0-5][0-9]-[0-6][0-9].png' | head -n 1; }
press_space() { xdotool key --window "$window" space && sleep 0.2 && shot; }
eventually "Space saved no screenshot" press_space
file=$(shot)
eventually "the screenshot was not finished" grep -q IEND "$file"
[[ $(head -c 8 "$file" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "$file is no PNG"
stop_game
grep -qx ok "$work/log" || fail "the game did not say ok"
