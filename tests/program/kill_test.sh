# Kills the real program in battle and in continuous trading: it must come back with a game that adds up.
# A second argument says how often. It also reports how far behind the saved game was at the worst.
source "$(dirname "$0")/window.sh"
kills=${2-4}
start_display

start=$(centre_of 0 씬전환.Mainscene)
hunt=$(centre_of main 메인스크립트.사냥버튼)
enter=$(centre_of 사냥터판넬 사냥터설명.a사냥터이동)
exchange=$(centre_of main 설정나오기숨기기.거래소판넬보기)
opened=("press 설정나오기숨기기.거래소판넬보기" "press 메뉴나오기숨기기.연속버튼")
continuous=$(centre_of main 메뉴나오기숨기기.연속버튼 "${opened[0]}")
trade=$(centre_of main 거래소.연속골드보석교환100 "${opened[@]}")

sql() { sqlite3 "$save" "$@"; }
reach_hub() {
    sql "DELETE FROM prefs WHERE key = '데미지long최종'"
    start_game
    click $start
    eventually "the hub did not open" has_saved 데미지long최종
}

# Each activity has a clock, a saved value that tells the milliseconds of play, and a sum that every frame keeps.
# A kill on the first ground pays 250 gold and 10 experience; fever, which would double the gold, is kept away.
begin_battle() {
    prepare "set Gold 0" "set 몬스터경험치 0" "set 데미지 1000" "set 보물상자시간 0" "set 펫피버타임 -1000000" \
        "set 광고광고골드획득5배시간 0" "set 광고칼경험치5배시간 0" "set 일반몬스터골드보상저장 0"
    reach_hub
    click $hunt
    eventually "the catalogue did not open" is_saved 일반몬스터골드보상저장 50
    click $enter
}
battle_clock() { awk "BEGIN { printf \"%d\", $(saved 보물상자시간) * 1000 }"; }
battle_adds_up() { (($(saved Gold) == $(saved 몬스터경험치) * 25)); }

# The trade makes 100 gems of 10^10 gold, once a frame.
begin_trading() {
    prepare "set Gold 1000000000000000000" "set 보석 0"
    reach_hub
    click $exchange
    click $continuous
    click $trade
}
trading_clock() { echo $(($(saved 보석) / 6)); }
trading_adds_up() { (($(saved Gold) + $(saved 보석) * 100000000 == 10 ** 18)); }

oldest=0
for ((round = 0; round < kills; ++round)); do
    ((round % 2)) && activity=trading || activity=battle
    "begin_$activity"
    running() { (($("${activity}_clock") > 500)); }
    eventually "the $activity did not begin" running
    # The moment of a save ties the game's clock to the wall's.
    seen=$("${activity}_clock")
    while [[ $("${activity}_clock") == "$seen" ]]; do :; done
    zero=$(($(milliseconds) - $("${activity}_clock")))

    sleep "$((RANDOM % 2)).$((RANDOM % 900 + 100))"
    kill -KILL "$game"
    played=$(($(milliseconds) - zero))
    wait "$game" 2>/dev/null || true

    "$build/playtest" --save "$save" </dev/null 2>>"$work/log"
    [[ ! -s $work/log ]] || fail "the save file did not open cleanly"
    "${activity}_adds_up" || fail "after a kill in $activity: $(sql 'SELECT * FROM prefs')"
    behind=$((played - $("${activity}_clock")))
    ((behind < oldest)) || oldest=$behind
done
echo "$kills kills, every game consistent, the oldest $oldest ms behind"
