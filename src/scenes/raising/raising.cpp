/*
 * Puts together the raising mini-game: hero, hunger bar, quest card, care buttons, work and
 * fitting room, with the scripts that run them. `buildRaising` makes the objects from the hero
 * outwards, since the signs and side buttons become children of `figures.alive` and vanish with
 * it. The greeting and the care script are then attached to these shared objects, and the taps are
 * bound to the care script after that. Prices and needs come from `gamefile` and `DataController`;
 * the tags, signs and locks read them or each other in their refresh.
 */
#include "hub/panel_switches.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/effects.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/raising/parts.hpp"
#include "scenes/scenes.hpp"
#include "side/care.hpp"
#include "side/quests.hpp"
#include "side/work_effect.hpp"

namespace scenes {
namespace {

using namespace kit;
using namespace raising;
using side::gamefile;

constexpr float kSideRow = 968;
constexpr Rect kFirstAction{12, kActionRow.y + 14, 168, 172};

/// While `need` is above 0 the action takes no gold, and says so.
Button& careButton(Object& row, int place, std::string caption, ui::Sprite icon, int price, const Saved<BigInt>* need) {
    // A null `need` means that the action has a price at all times, and gives it the main look.
    // Otherwise the pointer is kept by the refresh, so it must outlive the button, as the members
    // of `DataController` passed below do.
    Button& made = priceButton(row, cell(kFirstAction, place, 4), std::move(caption), "icons/gold", number::n0(price),
                               need ? Look::quiet : Look::main);
    made.caption->box = {8, 84, 152, 34};
    made.caption->size = 26;
    picture(made, {46, 10, 76, 76}, std::move(icon));
    if (need) {
        // Sits on the upper right corner: it starts 8 above the button and ends at 170, which is 2
        // past the width of 168.
        Object& tag = card(made, {104, -8, 66, 34}, {color::done, 17, 3, color::ink});
        label(tag, tag.area(), "무료", style::small.in(color::ink));
        made.refresh = [&tag, need] { tag.setActive(*need > 0); };
    }
    return made;
}

/// A lock that shows until the hidden button in its place does.
void lockUntilShown(Object& button, std::string reason) {
    // The lock gets a holder beside the button. It cannot be a child of the button, which is
    // hidden just when the lock must show. The refresh sits on the holder for the same reason, as
    // the lock is switched off too.
    Object& holder = group(*button.parent());
    Object& lock = lockCover(holder, button.box, std::move(reason));
    // Capturing these references by reference is sound after the return: they lead to the objects,
    // not to local names.
    holder.refresh = [&] { lock.setActive(!button.active()); };
    button.hide();
}

// Starts with no words. Whoever shows the root writes the reason into `text` first; the care
// script and the fitting room share this one notice.
Shortage addShortage(Scene& scene) {
    const Dialog notice = dialog(scene, "알림", 340);
    picture(notice.body, {250, 0, 140, 140}, "icons/money");
    // The same root fills both places, and just the hiding operation is used here.
    auto& script = scene.attach<hub::나오기숨기기>(notice.root, notice.root);
    button(notice.body, {170, 236, 300, 104}, "확인", Look::main).onTap(OPERATION(script, 숨기기버튼));
    notice.close.onTap(OPERATION(script, 숨기기버튼));
    return {notice.root, label(notice.body, {0, 150, 640, 70}, "", style::body.sized(34))};
}

// Has the shape the care script wants for `밥주기이미지나오기`: a scene and a place in, the new object out.
// `burst` returns such a function, which is called at once, so the sound and the hearts start
// together.
Object& hearts(Scene& scene, Vec3 at) {
    scene.engine().playEffect("sounds/purchase");
    return burst("effects/hearts", 300, 0.5F)(scene, at);
}

// Handed to the work script as its way to make a coin. The picture is centred on the object's
// origin, so that it spins about the point where the body is.
Object& coin(Scene& scene, Vec3 at) {
    Object& made = worldObject(scene, at);
    made.attach<platform::Body>(8.F);
    picture(made, Rect::around({}, 64, 64), "effects/coin").motion = motion::spin(0.8F);
    return made;
}

// As children of `atWork` these buttons show only during work, between the stop button, which ends
// at x 140, and the fitting room at 580.
void addCoinButtons(Object& atWork) {
    auto& work = atWork.scene().attach<side::일하기>(coin);
    work.object().position = {1.6F, -1.5F, 0};  // at the pickaxe
    button(atWork, {240, kSideRow, 116, 108}, "던지기", Look::quiet, "icons/gold").onTap(OPERATION(work, 일하기클릭));
    button(atWork, {364, kSideRow, 116, 108}, "굴리기", Look::quiet, "icons/money").onTap(OPERATION(work, Fire));
}

}  // namespace

void buildRaising(Scene& scene) {
    page(scene, "backdrops/room", "키우기", "사냥터선택");
    Object& screen = scene.screen();
    const Figures figures = addFigures(scene);
    const Hunger hunger = addHunger(scene);
    ui::Text& quest = addQuest(scene);
    // `addNeed` returns the words; the sign itself is their parent, and that is what the care
    // script gets to show and hide.
    ui::Text& eyesItch = addNeed(figures.alive, 20, "icons/eye_drops", "눈 가려워!");
    ui::Text& exerciseLeft = addNeed(figures.alive, 560, "icons/exercise", "");
    // Counts down to `kNeedMet`, not to 0: a stored value of `kNeedMet` + 3 reads "3번 더!".
    exerciseLeft.refresh = [&] { exerciseLeft.text = fmt::format("{}번 더!", DataController.운동 - side::kNeedMet); };

    Object& row = group(screen);
    card(card(row, kActionRow, {color::panel}), {0, 0, kActionRow.w, 4}, {color::ink});
    Button& feed = careButton(row, 0, "밥주기", "icons/food", gamefile::kFoodPrice, nullptr);
    // Both exercises below watch the same counter, so their free tags come and go together.
    // Feeding has no such counter and passes null.
    Button& drops = careButton(row, 1, "안약넣기", "icons/eye_drops", gamefile::kEyeDropPrice, &DataController.안약);
    Button& exercise = careButton(row, 2, "운동하기", "icons/exercise", gamefile::kExercisePrice, &DataController.운동);
    Button& power =
        careButton(row, 3, "파워운동", "icons/power_exercise", gamefile::kPowerExercisePrice, &DataController.운동);
    lockUntilShown(power, fmt::format("운동횟수 {}회", gamefile::kExercisesForPower));

    Object& sideButtons = group(figures.alive);
    const Rect workBox{12, kSideRow, 128, 108};
    // Start and stop share one box. `atWork` holds the stop button and is hidden at first; the
    // care script gets `startWork` and `atWork` to exchange them.
    Button& startWork = button(sideButtons, workBox, "일하기", Look::quiet, "icons/work");
    Object& atWork = group(sideButtons);
    Button& stopWork = button(atWork, workBox, "그만하기", Look::danger, "icons/stop");
    atWork.hide();
    Button& fitting = button(sideButtons, {580, kSideRow, 128, 108}, "피팅룸", Look::gem, "icons/swimsuit");
    lockUntilShown(fitting, fmt::format("퀘스트 {}", side::kLastQuest));

    Button& levels =
        button(screen, {612, kCurrencyBarHeight + 8, kTouch, kTouch}, "레벨업", Look::quiet, "icons/upgrade");
    const Dialog gaugeShop = simpleDialog(scene, levels, "배고픔 게이지", 390);
    const Dialog fittingRoom = simpleDialog(scene, fitting, "수영복 피팅룸", 716);
    const Shortage shortage = addShortage(scene);
    // The quest is passed as its card, the parent of the description, so that heading and count
    // are hidden along with it.
    addGreeting(scene, figures, {*quest.parent(), sideButtons});

    auto& care = scene.attach<gamefile>({
        .배고픔timer = hunger.line,
        .배고픔바 = hunger.bar,
        .죽음 = addDeath(scene),
        .주인공숨기기 = figures.alive,
        .안내텍스트 = shortage.text,
        .퀘스트설명텍스트 = quest,
        .수영복피팅룸버튼 = fitting,
        .안내버튼나오기 = shortage.root,
        .밥주기이미지나오기 = hearts,
        .안약이미지 = *eyesItch.parent(),
        .운동하기이미지 = *exerciseLeft.parent(),
        .파워운동하기버튼 = power,
        .기본주인공 = figures.idle,
        .일하기주인공 = figures.working,
        .일하기중지버튼 = atWork,
        .일하기플레이버튼 = startWork,
    });
    care.object().position = {0.6F, -0.1F, 0};  // the hearts rise over the hero's head
    feed.onTap(OPERATION(care, 밥첫번째));
    drops.onTap(OPERATION(care, 안약넣기));
    exercise.onTap(OPERATION(care, 운동하기));
    power.onTap(OPERATION(care, 파워운동하기));
    startWork.onTap(OPERATION(care, 일하기버튼));
    stopWork.onTap(OPERATION(care, 일중기버튼));

    // `atWork` is hidden until work begins, so its buttons can be added late. The two dialogs were
    // made earlier, with their opening buttons, and get their contents here.
    addCoinButtons(atWork);
    addGaugeShop(gaugeShop);
    addFittingRoom(fittingRoom, shortage);
    addClock(scene);
}

}  // namespace scenes
