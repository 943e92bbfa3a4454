#!/usr/bin/env bash
# Measures the real program in a window of its own: tools/bench/program.sh BUILD_FOLDER
source "$(dirname "$0")/../setup.sh"
install_missing "${check_packages[@]}" x11-apps
source "$(dirname "$0")/../../tests/program/window.sh"
start_display

# Percent of one core over ten seconds.
load() {
    local before
    before=$(processor_time)
    sleep 10
    awk -v used=$(($(processor_time) - before)) 'BEGIN { printf "%.1f%% of a core\n", used / 10 }'
}

# The window is black until the title has been drawn.
drawn() { (($(xwd -silent -id "$window" | tail -c 400000 | tr -d '\0' | wc -c) > 0)); }

launched=$(milliseconds)
start_game
eventually "the title was not drawn" drawn
echo "launch to title: $(($(milliseconds) - launched)) ms"
echo "idle on the title: $(load)"
stop_game

prepare "prepare late"
start_game
click $(centre_of 0 씬전환.Mainscene)
sleep 2
click $(centre_of main 메인스크립트.사냥버튼)
sleep 1
click $(centre_of 사냥터판넬 사냥터설명.a사냥터이동)
eventually "the hunt did not begin" is_saved 신자동사냥 1
echo "late-game hunt: $(load)"
xdotool windowunmap --sync "$window"
gold=$(saved Gold)
echo "the same, minimised: $(load)"
[[ $(saved Gold) != "$gold" ]] || fail "the hunt stood still"
echo "peak memory: $(awk '/VmHWM/ { printf "%d MB", $2 / 1024 }' "/proc/$game/status")"
stop_game
