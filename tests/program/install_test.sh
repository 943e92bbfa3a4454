# The installed game runs from any folder on its own assets, and names a file that is missing.
source "$(dirname "$0")/window.sh"
start_display

cmake --install "$build" --prefix "$work/prefix" >/dev/null
grep -qF "Exec=\"$work/prefix/bin/bladeling\"" "$work/prefix/share/applications/bladeling.desktop" || fail "desktop entry"
test -s "$work/prefix/share/icons/hicolor/scalable/apps/bladeling.svg" || fail "icon"

cd /
build=$work/prefix/bin start_game
stop_game

rm "$work/prefix/share/bladeling/art/title/logo.svg"
if message=$(timeout 60 "$work/prefix/bin/bladeling" --save "$save" 2>&1); then fail "it ran without its logo"; fi
[[ $message == *"missing picture: $work/prefix/share/bladeling/art/title/logo.svg"* ]] || fail "it said: $message"
