/*
 * Builds the boss's reward chest and the dialog that sums up what it gave. A tap on the chest goes
 * to its script, which is wired to the announcement template, the shared count text and the total
 * rows. The pictures aren't switched by the script directly: a refresh asks whether the chest is
 * opened and picks sprite and hint from that.
 */
#include "scenes/master/final_chest.hpp"

#include "scenes/kit/effects.hpp"
#include "scenes/kit/monster_figure.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"

namespace scenes {
namespace {

using namespace kit;
using bosses::최종보스보물상자;

/// A line or two that rise over the chest, which sparkles.
Template announcement() {
    // The lane is held by a shared pointer, so copies of this template admit their signs to the
    // same lane.
    return [sparkle = briefBurst("effects/sparkle", 220, 0.45F), lane = std::make_shared<Lane>()](Scene& scene,
                                                                                                  Vec3 at) -> Object& {
        constexpr float kSeconds = 1;
        // The sparkle has a fixed place in the world, while the sign is placed relative to `at`.
        sparkle(scene, {1.7F, 0.3F, 0});
        Object& made = worldObject(scene, at + Vec3{1.5F, 1.5F, 0});
        Object& sign = card(made, Rect::around({}, 380, 104), {color::ink, 26, 3, color::gold});
        label(sign, sign.area().inset(10), "", style::body.sized(32));
        made.motion = motion::floatUp(kSeconds, 30);
        // The life equals the length of the motion, so the sign is removed just as it has faded
        // out.
        made.destroyAfter(kSeconds);
        lane->admit(made);
        return made;
    };
}

ui::Text& totalRow(Object& body, int place, ui::Sprite icon, std::string name, Color tone) {
    // Rows are 80 high with a gap of 8, starting below the verdict: place 3 runs from 448 to 528,
    // above the buttons at 544.
    Object& row = card(body, cell({0, 184, 640, 80}, place, 1));
    picture(row, {14, 10, 56, 56}, std::move(icon));
    label(row, {84, 0, 140, 76}, std::move(name), style::body.left());
    return label(row, {230, 4, 390, 68}, "", style::heading.in(tone).right());
}

ui::Text& titleVerdict(Object& body) {
    Object& well = card(body, {0, 0, 640, 172}, plate::well);
    ui::Image& medal = picture(well, {26, 16, 140, 140}, "icons/master");
    medal.motion = motion::pulse();
    ui::Text& verdict = label(well, {184, 12, 440, 148}, "", style::heading);
    // Only the colours are set here, from the saved title: a dimmed medal and a red verdict until
    // it is held.
    well.refresh = [&medal, &verdict] {
        const bool held = data2.마스터칭호 >= 1;
        medal.color = Color::grey(held ? 1 : 0.35F);
        verdict.color = held ? color::gold : color::danger;
    };
    return verdict;
}

void drawChest(Object& root, const 최종보스보물상자& chest) {
    ui::Image& rays = picture(root, root.area().inset(-90), "effects/rays");
    rays.color = color::gold;
    rays.motion = motion::spin(12);
    ui::Image& box = picture(root, root.area(), {});
    box.pivot = {0.5F, 0.94F};
    // Both motions multiply the scale, so the pulse goes on while the chest pops in and carries on
    // after it. The pivot near the bottom makes it grow upward from its foot.
    box.motion = motion::both(motion::popIn(0.4F), motion::pulse(0.03F, 0.5F));
    Object& hint = card(root, {10, -44, root.box.w - 20, 56}, {color::gold, 28, 4, color::ink});
    label(hint, hint.area().inset(6), "상자를 눌러 여세요!", style::body.in(color::ink));
    hint.motion = motion::bob(6, 1);
    root.refresh = [&chest, &box, &hint] {
        box.sprite = chest.opened() ? "bosses/chest_open" : "bosses/chest_closed";
        hint.setActive(!chest.opened());
    };
}

}  // namespace

최종보스보물상자& addFinalChest(Scene& scene, ui::Text& count, Object& exits) {
    constexpr float kSize = 310;
    const Dialog totals = dialog(scene, "보물상자 보상", 652);
    // The closure binds to the dialog's root object itself, because `totals` is a local that is
    // gone when the button is tapped.
    totals.close.onTap({"보상판넬.close", [&panel = totals.root] { panel.hide(); }});
    leadTo(button(totals.body, {0, 544, 260, 104}, "마을로", Look::quiet, "icons/home"), "main");
    leadTo(button(totals.body, {272, 544, 368, 104}, "다시 도전", Look::main, "icons/repeat"), "BOSS2");

    const Rect world = scene.world().box;
    // The feet are given in the coordinates of the world's parent, so the world's origin is
    // subtracted: feet at 300 in a world at -100 come to 300 + 20 + 100 = 420. The chest is then
    // placed with its bottom centre on that point.
    const Vec2 feet{kMonsterFeet.x + 20 - world.x, kMonsterFeet.y + 20 - world.y};
    Object& root = scene.stage().add(Rect{feet.x - kSize / 2, feet.y - kSize, kSize, kSize});
    root.hide();
    // The place numbers set the order on screen, not the order of the members: the rebirth gems
    // come third although their row is made after the costume pieces.
    auto& chest = root.attach<최종보스보물상자>({
        .데미지텍스트 = announcement(),
        .상단피텍스트 = count,
        .보상판넬 = totals.root,
        .골드최종텍스트 = totalRow(totals.body, 0, "icons/gold", "골드", color::gold),
        .보석최종텍스트 = totalRow(totals.body, 1, "icons/gem", "보석", color::gem),
        .의상조각최종텍스트 = totalRow(totals.body, 3, "icons/costume_piece", "의상조각", color::secondary),
        .환생보석최종텍스트 = totalRow(totals.body, 2, "icons/rebirth_gem", "환생보석", color::rebirth),
        .마스터칭호텍스트 = titleVerdict(totals.body),
        .exits = exits,
        .fanfare = sound(scene, "sounds/fanfare"),
    });
    root.onTap(OPERATION(chest, open));
    // Drawn after the script is attached, because the refresh keeps a reference to it.
    drawChest(root, chest);
    return chest;
}

}  // namespace scenes
