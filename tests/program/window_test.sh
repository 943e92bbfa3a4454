# The real program: it reacts to clicks and the wheel at any window size, keeps its game, and ends cleanly.
source "$(dirname "$0")/window.sh"
start_display

start_game
enter_hub
click $(centre_of main 메인스크립트.사냥버튼)
eventually "the catalogue did not open" is_saved 일반몬스터골드보상저장 50

first_ground=$(centre_of 사냥터판넬 사냥터설명.사냥터1)
xdotool mousemove --window "$window" $first_ground click --repeat 3 5 click 1
eventually "the wheel did not scroll two rows" is_saved 스테이지3몬스터넘버스테이지 13

# At half the size, with bars at the sides.
xdotool windowsize --sync "$window" 560 640
read -r x y <<<"$(centre_of 사냥터판넬 사냥터설명.a사냥터이동)"
hunting() { click $((100 + x / 2)) $((y / 2)) && sleep 0.5 && has_saved 신자동사냥; }
eventually "a click in the resized window missed" hunting

# Out of sight, the hunt goes on.
xdotool windowunmap --sync "$window"
before=$(saved 일반몬스터hp)
struck() { [[ $(saved 일반몬스터hp) != "$before" ]]; }
eventually "the hunt stopped with the window hidden" struck

if message=$("$build/bladeling" --save "$save" 2>&1); then fail "a second copy started"; fi
[[ $message == *"already running"* ]] || fail "a second copy said: $message"

stop_game
is_saved 스테이지3몬스터넘버스테이지 13 || fail "the game was not kept"

# A damaged file: the game starts all the same, and says so.
head -c 3000 /dev/urandom >"$save"
start_game
eventually "the player was not told" grep -q 손상 "$work/log"
stop_game
