/*
 * Fills the developer page with rows that show a game value beside buttons that change it. The
 * scripts `game` and `stats` are attached first and passed to the sections whose buttons need
 * them; addWeapons attaches a third, `gear`, and returns it for the costume layers and the wipes.
 * Taps run the scripts' operations, and the read-outs fetch their values anew on refresh. The
 * sections appear in the order in which they are added.
 */
#include "hub/coupon.hpp"
#include "scenes/developer/control_list.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"
#include "side/developer_panels.hpp"
#include "side/developer_tools.hpp"

namespace scenes {
namespace {

using namespace kit;
using developer::ControlList;

constexpr Style kReadOut = style::body.left();

auto& data = DataController;

/// The same operation under the name of a second button that runs it.
platform::Operation alias(platform::Operation operation, std::string name) {
    // Works on its own copy, so the operation passed in keeps its name and both buttons do the
    // same.
    operation.name = std::move(name);
    return operation;
}

// Keeps the pointer and not the characters, so the text must be a literal or live as long as the
// row.
std::function<std::string()> fixed(const char* text) {
    return [text] { return text; };
}

// The amounts in the captions are text only; what a tap really adds or takes is up to the script's
// method. Gold draws on both scripts, the other rows on `stats`.
void addStats(ControlList& rows, side::test& stats, side::테스트& game) {
    rows.heading("재화");
    rows.row("골드", data.gold,
             {{"+900만", OPERATION(game, 골드증가)},
              {"-100억", OPERATION(stats, 골드감소)},
              {"+100억", OPERATION(stats, 골드증가)}});
    rows.row("보석", data.보석, {{"-5000", OPERATION(stats, 보석감소)}, {"+5000", OPERATION(stats, 보석증가)}});
    rows.row("보스 티켓", data.보스티켓, {{"+11", OPERATION(stats, 보스티켓증가)}});
    rows.heading("전투");
    rows.row("데미지", data.데미지, {{"-50", OPERATION(stats, 데미지감소)}, {"+50", OPERATION(stats, 데미지증가)}});
    rows.row("치명타 확률", data.치명타,
             {{"-10", OPERATION(stats, 치명타감소)}, {"+10", OPERATION(stats, 치명타증가)}});
    rows.row("더블어택 확률", data.더블어택확률,
             {{"-10", OPERATION(stats, 더블어택감소)}, {"+10", OPERATION(stats, 더블어택증가)}});
    // The captions and the method names run in opposite directions: the row shows the interval
    // between hits, and a higher speed means a shorter interval.
    rows.row("자동사냥 간격", data.자동사냥속도,
             {{"-0.1", OPERATION(stats, 자동사냥속도증가)}, {"+0.1", OPERATION(stats, 자동사냥속도감소)}});
    // The row counts the kills still to go, so gaining experience makes the number smaller.
    rows.row("칼 1 남은 처치", data.칼경험치[1], {{"-20", OPERATION(stats, 경험치1증가)}});
    rows.row("칼 2 남은 처치", data.칼경험치[2], {{"-50", OPERATION(stats, 경험치2증가)}});
    rows.row("칼 3 남은 처치", data.칼경험치[3], {{"-100", OPERATION(stats, 경험치3증가)}});
}

side::장갑1& addWeapons(Scene& scene, ControlList& rows, side::test& stats) {
    rows.heading("무기");
    // Laid out by hand, because the script has to be given the label it writes to, and
    // ControlList::row does not hand its label out. The hand and damage rows below do the same.
    Object& axe = rows.blankRow();
    label(axe, {18, 8, 300, 42}, "도끼", kReadOut);
    auto& gear = scene.attach<side::장갑1>(label(axe, {18, 50, 300, 50}, "", style::note.left()));
    ControlList::addButtons(axe,
                            {{"1로", OPERATION(gear, 도끼1버튼)}, {"+1 하고\n마을로", OPERATION(gear, 도끼플러스)}});
    rows.row("칼", data.칼, {{"1로", OPERATION(gear, 칼1버튼)}, {"+1", OPERATION(gear, 칼플러스)}});
    // Shows the same property as the row before, but changes it through `stats` instead of `gear`.
    // Its four buttons run two operations, each under two names.
    const auto down = OPERATION(stats, 칼감소);
    const auto up = OPERATION(stats, 칼증가);
    rows.row(
        "칼", data.칼,
        {{"감소", down}, {"증가", up}, {"-1", alias(down, "test.칼마이너스")}, {"+1", alias(up, "test.칼플러스")}});

    Object& hand = rows.blankRow();
    auto& swap = scene.attach<side::ssss>(
        {.tt = label(hand, {18, 54, 300, 42}, "", kReadOut), .tt2 = label(hand, {18, 10, 300, 42}, "", kReadOut)});
    ControlList::addButtons(hand, {{"칼 들기", OPERATION(swap, 칼증가)}, {"도끼 들기", OPERATION(swap, 도끼증가)}});

    Object& damage = rows.blankRow();
    // Two fixed lines that name the two lines of the read-out to their right, so both labels have
    // the same top and height.
    label(damage, {18, 8, 110, 92}, "1차 데미지\n2차 데미지", style::note.left());
    auto& readOut = scene.attach<side::tttt>(label(damage, {136, 8, 274, 92}, "", style::small.left()));
    ControlList::addButtons(damage,
                            {{"칼 -1", OPERATION(readOut, sword마이너)}, {"칼 +1", OPERATION(readOut, sword플러스)}});

    rows.heading("자동사냥");
    // Kept in a variable because two buttons run it, one of them under the name 장갑1.auto.
    const auto start = OPERATION(gear, 자동시작);
    rows.row("작동", data.신자동사냥,
             {{"자동", alias(start, "장갑1.auto")}, {"정지", OPERATION(gear, 자동정지)}, {"시작", start}});
    rows.row("속도", data.신자동사냥속도, {{"+0.5", OPERATION(gear, 속도)}});
    return gear;
}

void addLayers(ControlList& rows, side::장갑1& gear) {
    rows.heading("코스튬 번호");
    // `layer` is the place in kLayers and is what resetLayer and raiseLayer receive, so the order
    // of that table decides which layer a row changes.
    for (int layer = 0; const auto& [name, number] : side::장갑1::kLayers) {
        // The callbacks capture `layer` by value; by reference they would read a loop variable
        // that is gone when the button is tapped.
        rows.row(name, number,
                 {{"1로", {fmt::format("장갑1.{}1버튼", name), [&gear, layer] { gear.resetLayer(layer); }}},
                  {"+1", {fmt::format("장갑1.{}플러스", name), [&gear, layer] { gear.raiseLayer(layer); }}}});
        ++layer;
    }
}

void addRaising(ControlList& rows, side::테스트& game) {
    rows.heading("키우기");
    rows.row("퀘스트", data.퀘스트, {{"+1", OPERATION(game, 테스트버튼)}});
    rows.row("시각", data.날짜시간, {{"+10", OPERATION(game, 시간증가)}});
    rows.row("안약", data.안약, {{"-10", OPERATION(game, 안약마이너스)}, {"+10", OPERATION(game, 안약플러스)}});
    rows.row("운동", data.운동, {{"-10", OPERATION(game, 운동마이너스)}, {"+10", OPERATION(game, 운동플러스)}});
}

void addCoupons(Scene& scene, ControlList& rows) {
    rows.heading("쿠폰");
    Object& row = rows.blankRow();
    auto& box = scene.attach<hub::쿠폰>(textField(row, {8, 6, 404, kTouch}, "쿠폰 단어"));
    ControlList::addButtons(row, {{"칼경험치", OPERATION(box, 칼경험치)}, {"확인", OPERATION(box, 확인), Look::main}});
    // The last argument of each operation is the name of the scene to open. The value is a fixed
    // text, as the row exists for its buttons.
    rows.row("이동", fixed("다른 화면 열기"),
             {{"마을", OPERATION(box, changescene, "main")}, {"키우기", OPERATION(box, changescene, "키우기")}});
}

void addStoreTrials(Scene& scene, ControlList& rows) {
    rows.heading("저장 시험");
    Object& row = rows.blankRow();
    Object& cube = picture(row, {112, 24, 60, 60}, "icons/dice");
    scene.attach<side::admin>(label(row, {18, 8, 80, 92}, "크기", kReadOut), cube);
    // Switches between two sizes, so that saving one and loading it over the other shows a
    // difference. A scale other than 1 by 1, such as a loaded one, goes back to 1 by 1 first.
    const auto resize = [&cube] { cube.scale = cube.scale == Vec2{1, 1} ? Vec2{1.6F, 1.3F} : Vec2{1, 1}; };
    // The saving and the loading script are attached here and share the cube that the first button
    // resizes.
    ControlList::addButtons(row, {{"바꾸기", {"cube.resize", resize}},
                                  {"저장", OPERATION(scene.attach<side::scalesave>(cube), OnClick)},
                                  {"불러오기", OPERATION(scene.attach<side::scaleload>(cube), OnClick)}});
    auto& level = scene.attach<side::levelsave>();
    // Reads the level from the script itself and not from DataController, so the row shows what
    // loading put there.
    rows.row("레벨", [&level] { return std::to_string(level.level); },
             {{"저장", OPERATION(level, savee)}, {"불러오기", OPERATION(level, loadd)}});
}

// Three scripts, three wipes: by their texts the first gives nothing, the second gold, gems and
// potions, and the third far more gold and gems before it goes to the hunting ground.
void addWipes(Scene& scene, ControlList& rows, side::장갑1& gear, side::테스트& game) {
    rows.heading("저장 지우기");
    rows.row("처음부터", fixed("아무것도 주지 않습니다"),
             {{"초기화", OPERATION(scene.attach<side::deleteall>(), 초기화), Look::danger}});
    rows.row("넉넉하게", fixed("골드 1000억과 보석, 물약을 줍니다"),
             {{"초기화", OPERATION(gear, 초기화), Look::danger}});
    rows.row("부자로", fixed("골드와 보석 100경을 주고 사냥터로 갑니다"),
             {{"초기화", OPERATION(game, Delopen), Look::danger}});
}

}  // namespace

void buildDeveloperPanels(Scene& scene) {
    page(scene, "backdrops/forge", "개발자 패널", "0");
    leadTo(button(scene.screen(), {612, kCurrencyBarHeight + 8, kTouch, kTouch}, "시험장", Look::quiet, "icons/hunt"),
           "시험장");
    Object& sheet = panel(scene.screen(), kPageBody);
    ControlList rows(sheet, sheet.area().inset(12));

    // Attached ahead of the sections, whose buttons hold references to them.
    auto& game = scene.attach<side::테스트>();
    auto& stats = scene.attach<side::test>();
    addCoupons(scene, rows);
    addStats(rows, stats, game);
    side::장갑1& gear = addWeapons(scene, rows, stats);
    addLayers(rows, gear);
    addRaising(rows, game);
    rows.heading("시간");
    // Two methods are called 슬로우: the one of `stats` is offered as slow, the one of `game` as
    // normal speed. The read-out takes the time scale from the engine, so it shows the result of
    // either.
    rows.row("배속", [&scene] { return number::general(scene.engine().timeScale); },
             {{"정지\n재개", OPERATION(game, 정지)},
              {"느리게", OPERATION(stats, 슬로우)},
              {"보통", OPERATION(game, 슬로우)}});
    addStoreTrials(scene, rows);
    addWipes(scene, rows, gear, game);
}

}  // namespace scenes
