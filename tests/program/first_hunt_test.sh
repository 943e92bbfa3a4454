# The first hunt, played on a save file, is all there when the game starts again.
source "$(dirname "$0")/window.sh"

"$build/playtest" --save "$save" "$(dirname "$0")/../play/first_hunt.play" >/dev/null || fail "the first hunt"
gold=$(saved Gold)
[[ $gold -gt 100 ]] || fail "the hunt earned $gold gold"

printf '%s\n' 'press 씬전환.Mainscene' 'wait 1' 'expect-text LV 11' "expect Gold $gold" 'expect 칼 11' \
    'expect 데미지 41' 'press 메인스크립트.강화버튼' 'expect-text 비용 82원' >"$work/again"
"$build/playtest" --save "$save" "$work/again" >"$work/log" 2>&1 || fail "the second start"
