/*
 * Builds the pet page from a lawn with the chosen pet, a purchase effect, a details panel and the
 * roster of pets. One index stands for the same pet in the offers, the roster, the sprites and
 * both scripts, so these must keep one order. The lawn comes first because the list looks up the
 * animation script attached there, and the roster comes before the shop and the list because they
 * put the taps on its buttons. Buying goes to the shop script, viewing and equipping to the list
 * script.
 */
#include "scenes/kit/pets.hpp"

#include <memory>

#include "combat/pools.hpp"
#include "platform/engine.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/page.hpp"
#include "scenes/pets/panels.hpp"
#include "scenes/scenes.hpp"
#include "wardrobe/pet_list.hpp"
#include "wardrobe/pet_shop.hpp"

namespace scenes {
namespace {

using namespace kit;
using pets::Roster;
using platform::Animator;
using wardrobe::kPetOffers;

/// The chosen pet on the lawn, over its effect.
combat::PetDisplay addLawn(Scene& scene) {
    Object& lawn = group(scene.screen());
    // The placeholder is the first pet's picture inked over under a question mark, so it needs no
    // art of its own.
    ui::Image& vacancy = picture(lawn, {70, 330, 250, 250}, petSprite(0));
    vacancy.color = color::ink.withAlpha(0.75F);
    label(vacancy, {70, 90, 120, 100}, "?", style::title.sized(72));

    Object& hopper = group(lawn);
    // The clip supplies nothing but time: 0.35 seconds from the moment "hop" is triggered. The
    // movement is worked out below from its normalised time, with 40 units as the scale of the
    // jump.
    auto& hop = hopper.attach<Animator>(Animator::Clip{.trigger = "hop", .seconds = 0.35F});
    hopper.motion = [&hop](platform::Pose& pose, float) {
        pose.offset.y = -40 * motion::wave(hop.normalisedTime(), 2);
    };
    // This makes the animator reachable from the scene; addList finds it there to set off the hop.
    scene.attach<wardrobe::애니메이션>(hop);

    Object& plaque = card(lawn, {12, 578, 366, 50}, plate::glass);
    ui::Text& effect = label(plaque, plaque.area().inset(6), "함께할 펫을 골라 보세요", style::body.in(color::gold));
    // The pet figures hang under the hopper and jump with it. The support unit and the effect text
    // are children of the lawn and its plaque, so they stay still.
    combat::PetDisplay display{petFigures(hopper, {195, 562}, 280), supportUnit(lawn, {74, 290}, 116), {effect}};
    // A pet steps onto the lawn as soon as it is chosen.
    lawn.refresh = [display, &vacancy] {
        // The placeholder and the pet are updated in the same refresh, so they change over
        // together. The closure keeps its own copy of `display`, because the local one ends with
        // this function.
        vacancy.setActive(!combat::chosenPetIndex());
        display.showChosen();
    };
    return display;
}

/// Rays behind a new pet; it hides itself again.
std::pair<Object&, ui::Image&> addPurchaseEffect(Scene& scene) {
    Object& effect = card(scene.overlay(), platform::kScreen, {color::ink.withAlpha(0.7F)});
    effect.tag = "popup";
    // Built once and hidden straight away; the shop script holds the reference and can use the
    // same effect for purchase after purchase.
    effect.hide();
    effect.attach<combat::Justpooling>(1.2F);
    ui::Image& rays = picture(effect, Rect::around({360, 560}, 640, 640), "effects/rays");
    rays.color = color::gold;
    rays.motion = motion::both(motion::popIn(), motion::spin(8));
    // The picture starts blank, since the pet to show is known only at the purchase. The script
    // gets it along with petSprite.
    ui::Image& pet = picture(effect, Rect::around({360, 550}, 360, 360), {});
    pet.motion = motion::popIn(0.35F);
    label(effect, {60, 760, 600, 70}, "새 친구가 생겼어요!", style::title.sized(48).in(color::gold));
    return {effect, pet};
}

void addShop(Scene& scene, const Roster& roster, const combat::PetDisplay& display) {
    std::vector<wardrobe::펫::Entry> entries;
    for (const auto& entry : roster.entries) entries.push_back({entry.buy, entry.owned});
    const auto [effect, bought] = addPurchaseEffect(scene);
    auto& shop = scene.attach<wardrobe::펫>({display, entries, refusal("보석이 부족합니다", "icons/gem"), effect,
                                             bought, petSprite, sound(scene, "sounds/fanfare")});
    // The index is captured by value, so a button keeps its own pet. `at` throws if the roster or
    // the offers hold fewer than kPets entries, which shows a mismatch when the page is built.
    for (int index = 0; index < combat::kPets; ++index) {
        roster.entries.at(index).buy.onTap(
            platform::makeOperation(shop, kPetOffers.at(index).buy, [index](auto& owner) { owner.구매(index); }));
    }
}

void addList(Scene& scene, const Roster& roster) {
    Object& details = panel(scene.screen(), {388, 332, 320, 296});
    card(details, {14, 14, 292, 142}, {color::raised, 18});
    ui::Image& portrait = picture(details, {88, 12, 144, 144}, {});
    portrait.motion = motion::bob(4);
    ui::Text& price = amount(details, {50, 238, 220, 44}, "icons/gem", style::body.in(color::gem));
    price.align = ui::Align::centre;
    // Both lists follow the roster's order, so the script can find a pet's marker and its equip
    // button by the same index.
    Objects markers, labels;
    for (const auto& entry : roster.entries) {
        markers.emplace_back(entry.chosen);
        labels.emplace_back(entry.select);
    }
    auto& list = scene.attach<wardrobe::펫변경이미지>({
        .picture = portrait,
        .이름 = label(details, {14, 158, 292, 42}, "", style::heading.sized(34)),
        .설명 = label(details, {14, 163, 292, 108}, ""),
        .비용 = price,
        .sprites = petSprite,
        .장착표시 = markers,
        .장착텍스트 = labels,
        .업공개 = roster.revealed,
        .업비공개 = roster.locked,
        .오픈안내텍스트 = roster.notice,
    });
    // Fills the details, still blank until now, with the first pet. `viewed` starts at 0 to match;
    // changing one means changing the other.
    list.설명(0);

    // A ring shows whose details are open.
    auto viewed = std::make_shared<int>(0);
    // The pointer is used without a test, so addLawn must have run on this scene before.
    Animator& hop = scene.find<wardrobe::애니메이션>()->펫;
    for (int index = 0; index < combat::kPets; ++index) {
        const pets::Entry& entry = roster.entries.at(index);
        const wardrobe::PetOffer& offer = kPetOffers.at(index);
        Object& ring = card(entry.view, {5, 5, 150, 106}, {color::text.withAlpha(0), 16, 4, color::text});
        // The closures of the entries share one number. When a tap on the sixth pet sets it to 5,
        // that pet's ring comes on at the next refresh and the previous one goes off, with no loop
        // over the others.
        entry.view.refresh = [&ring, viewed, index] { ring.setActive(*viewed == index); };
        entry.view.onTap(platform::makeOperation(list, offer.details, [index, viewed](auto& owner) {
            owner.설명(index);
            *viewed = index;
        }));
        // Equipping leaves `viewed` alone: the ring stays on the pet whose details were last
        // opened, even if another one is equipped.
        entry.select.onTap(platform::makeOperation(list, offer.select, [index, &hop](auto& owner) {
            owner.장착(index);
            hop.setTrigger("hop");
        }));
    }
}

}  // namespace

void buildPets(Scene& scene) {
    page(scene, "backdrops/garden", "펫");
    const combat::PetDisplay display = addLawn(scene);
    const Roster roster = pets::addRoster(scene);
    addShop(scene, roster, display);
    addList(scene, roster);
    pets::addNavigation(scene);
}

}  // namespace scenes
