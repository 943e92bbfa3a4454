/*
 * Builds the rebirth screen and the dialog that asks before a rebirth. The number of rebirths done
 * is read once, at building time, and from it follow the gems, the outlook on the next rebirth and
 * whether the opening button shows. The dialog states what is lost and gained and holds one offer
 * per rebirth; the script is given them all together with the dialog's root. The texts are made
 * from the same `growth::rebirth` entries, so they follow a change in those.
 */
#include "growth/rebirth.hpp"

#include "hub/panel_switches.hpp"
#include "scenes/kit/halo.hpp"
#include "scenes/kit/hero_figure.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/scenes.hpp"

namespace scenes {
namespace {

using namespace kit;
using growth::kRebirths;
using growth::Rebirth;

// `resetsDamage` is asked first: without it the kinder text is returned and `resetsChances` has no
// effect. With it, the chances are added as a third line when they are reset too.
std::string losses(const Rebirth& rebirth) {
    if (!rebirth.resetsDamage) return "들고 있던 칼과 모아 둔 경험치\n강화는 모두 그대로 남습니다";
    return std::string("기본 공격력, 치명타·더블어택 데미지\n2차 강화 (다시 잠깁니다)") +
           (rebirth.resetsChances ? "\n치명타·더블어택 확률, 자동사냥 간격" : "");
}

// `number` counts from 1 and is also the multiplier before that rebirth: number 3 gives "x3 → x4".
// The optional values add a line just when they are set, so their absence means that nothing is
// promised.
std::string gains(int number) {
    const Rebirth& rebirth = growth::rebirth(number);
    std::string lines = fmt::format("환생 데미지 배수 x{} → x{}", number, number + 1);
    if (rebirth.치명타) lines += fmt::format("\n치명타 확률 {}%로 시작", *rebirth.치명타);
    if (rebirth.더블어택확률) lines += fmt::format("\n더블어택 확률 {}%로 시작", *rebirth.더블어택확률);
    if (rebirth.자동사냥속도) lines += fmt::format("\n자동사냥 간격 {}초로 시작", *rebirth.자동사냥속도);
    if (rebirth.startsAxes) lines += "\n도끼 LV.1 장착: 도끼 배수 x1 → x2\n도끼 레벨이 오를 때마다 도끼 배수 +1";
    return lines;
}

// The words start at 124, right of the icon, and are 140 narrower than the box, which leaves 16 at
// the right edge. The icon is centred on the height, so boxes of 170 and 196 both work.
void addOutcome(Object& parent, Rect box, ui::Sprite icon, std::string heading, Color tone, std::string lines) {
    Object& sheet = card(parent, box);
    picture(sheet, Rect::around({62, box.h / 2}, 84, 84), std::move(icon));
    label(sheet, {124, 10, box.w - 140, 38}, std::move(heading), style::heading.in(tone).left());
    label(sheet, {124, 48, box.w - 140, box.h - 60}, std::move(lines), style::body.sized(24).left());
}

/// One gem for each rebirth; those still to come are dark.
void addProgress(Object& sheet, int done) {
    label(sheet, {24, 16, 324, 48}, fmt::format("환생 {} / {}", done, kRebirths), style::heading.sized(34).left());
    label(sheet, {348, 16, 324, 48}, fmt::format("환생 배수 x{}", done + 1), style::body.sized(30).right());
    Object& track = card(sheet, {20, 72, 656, 72}, plate::well);
    // With 2 done, places 0 and 1 are bright, place 2 pulses at 0.6 and later ones stay at 0.2.
    // When all are done, no place equals `done` and none pulses.
    for (int place = 0; place < kRebirths; ++place) {
        ui::Image& gem = picture(track, cell({9, 7, 58, 58}, place, kRebirths, 0), "icons/rebirth_gem");
        if (place >= done) gem.alpha = place == done ? 0.6F : 0.2F;
        if (place == done) gem.motion = motion::pulse(0.1F);
    }
}

void addFigure(Scene& scene) {
    halo(scene.screen(), {360, 420}, 420, color::rebirth);
    picture(scene.screen(), Rect::around({360, 410}, 190, 190), "icons/rebirth_gem").motion = motion::bob();
    dressedHero(scene.screen(), {350, 744}, 0.9F);
}

}  // namespace

void buildRebirth(Scene& scene) {
    page(scene, "backdrops/shrine", "환생");
    addFigure(scene);
    const int done = growth::rebirthsDone();
    // The dialog is built even after the last rebirth, so the number stops at `kRebirths` and
    // still names an existing entry.
    const int next = std::min(done + 1, kRebirths);

    Object& sheet = panel(scene.screen(), {12, 764, 696, 504});
    addProgress(sheet, done);
    const Rect outcome{20, 156, 656, 196};
    if (done < kRebirths) {
        addOutcome(sheet, outcome, "icons/rebirth", "다음 환생", color::rebirth, gains(next));
    } else {
        addOutcome(sheet, outcome, "icons/crown", "모든 환생을 마쳤습니다", color::gold,
                   "이제 도끼와 3차 강화로\n더 강해질 수 있습니다");
    }
    // The price starts empty, as its text is handed to the script. The button is hidden once no
    // rebirth is left, but its box still places the MAX badge below.
    Button& opener = priceButton(sheet, {128, 366, 440, 120}, "환생하기", "icons/rebirth_gem", "");
    opener.setActive(done < kRebirths);

    const Dialog question = dialog(scene, "환생", 668);
    // Plain danger red is too dark to read on a card.
    addOutcome(question.body, {0, 64, 640, 170}, "icons/skull", "초기화되는 것",
               color::danger.mixed(color::text, 0.35F), losses(growth::rebirth(next)));
    addOutcome(question.body, {0, 244, 640, 196}, "icons/star", "얻는 것", color::done, gains(next));
    label(question.body, {0, 452, 640, 80}, "골드, 보석, 무기 추가데미지, 3차 강화,\n유물과 펫은 그대로 남습니다",
          style::note.sized(24));
    Button& decline = button(question.body, {0, 548, 232, 120}, "아니오");
    Objects offers;
    // The offers lie on top of one another in one box, number 1 at index 0, and the price of each
    // equals its number: the third asks for "3개". The script receives the list and the hidden
    // state is not set here.
    for (int number = 1; number <= kRebirths; ++number) {
        offers.emplace_back(
            priceButton(question.body, {240, 548, 400, 120}, "환생", "icons/rebirth_gem", fmt::format("{}개", number)));
    }

    auto& script = scene.attach<growth::환생>({
        .환생보석필요갯수 = *opener.price,
        .환생여부텍스트 = label(question.body, {0, 0, 640, 52}, "", style::body.sized(32)),
        .판넬 = question.root,
        .재료부족 = refusal("환생보석이 부족합니다\n거래소에서 바꿀 수 있습니다", "icons/rebirth_gem"),
        .버튼 = offers,
        .버튼max = stateBadge(sheet, opener.box, "MAX"),
        .버튼아니오 = decline,
    });
    opener.onTap(OPERATION(script, 판넬열기));
    decline.onTap(OPERATION(script, 판넬닫기));
    // `number` is copied into the tap before it is raised, so the first offer calls `환생하기(1)`. The
    // count must start at 1 to agree with the prices above.
    for (int number = 1; Object & offer : offers) {
        offer.onTap({fmt::format("환생.환생하기{}", number), [&script, number] { script.환생하기(number); }});
        ++number;
    }
    // The dialog's own close button goes through this general switch, while the decline button
    // uses the script's `판넬닫기`.
    auto& closer = scene.attach<hub::나오기숨기기>(question.root, question.root);
    question.close.onTap(OPERATION(closer, 숨기기버튼));
}

}  // namespace scenes
