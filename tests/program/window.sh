# Sourced by scripts that drive the real game in a window of its own. Their first argument is the build folder.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
save=$work/save.db
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY
trap 'set +e; kill -9 ${game-} 2>/dev/null; kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$work/log" >&2 2>/dev/null
    exit 1
}

# eventually WHAT COMMAND...: tries the command until it succeeds.
eventually() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.05
    done
}

# The display is large enough for the window to show the screen pixel for pixel.
start_display() {
    Xvfb -displayfd 3 -screen 0 1600x1440x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    eventually "no display came up" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

find_window() { window=$(xdotool search --onlyvisible --pid "$game" | head -n 1) && [[ $window ]]; }

# start_game [OPTION...]: sets $game and $window.
start_game() {
    "$build/bladeling" --save "$save" "$@" 2>>"$work/log" &
    game=$!
    eventually "no window opened" find_window
    xdotool windowfocus "$window"
}

stop_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not exit cleanly"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# milliseconds: the wall clock.
milliseconds() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }

# processor_time: the hundredths of a second of processor time the game has taken so far.
processor_time() { awk -v hertz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 100 / hertz) }' "/proc/$game/stat"; }

# saved KEY: what the save file holds.
saved() { sqlite3 -cmd '.timeout 2000' "$save" "SELECT value FROM prefs WHERE key = '$1'"; }
is_saved() { [[ $(saved "$1") == "$2" ]]; }
has_saved() { [[ $(saved "$1") ]]; }

# prepare COMMAND...: plays playtest commands on the save file.
prepare() { printf '%s\n' "$@" | "$build/playtest" --save "$save" >/dev/null; }

# centre_of SCENE OPERATION [COMMAND...]: where that control lies, after those playtest commands.
centre_of() {
    local x y w h
    read -r x y w h < <(printf '%s\n' "scene $1" "${@:3}" look | "$build/playtest" | tail -n 1 |
        grep -oP "\"runs\":\"\Q$2\E\",\"arg\":\"[^\"]*\",\"box\":\[\K[-0-9,]+" | head -n 1 | tr , ' ')
    echo "$((x + w / 2)) $((y + h / 2))"
}

# Presses the title's start button; the hub is the first to write the final damage.
enter_hub() {
    click $(centre_of 0 씬전환.Mainscene)
    eventually "the hub did not open" has_saved 데미지long최종
}
