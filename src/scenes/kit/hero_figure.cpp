/*
 * Assembles the hero from stacked pictures and makes them move together. `FigureBuilder` gives
 * every skin its own animator with the same swing clip; the body, the slash trail and the arm all
 * read their pose from whichever animator is playing, and go back to rest when none is. Weapons
 * hang from the paw, which hangs from the arm, so they follow the swing without motion code of
 * their own for it. `dressedHero` adds the scripts that change skins and costume layers.
 */
#include "scenes/kit/hero_figure.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/skins.hpp"
#include "scenes/kit/art.hpp"
#include "scenes/kit/motion.hpp"
#include "scenes/kit/widgets.hpp"
#include "wardrobe/skin_display.hpp"
#include "wardrobe/worn_display.hpp"

namespace kit {
namespace {

using combat::Weapon;
using platform::Animator;
using platform::Pose;

// Places on the hero's 320 x 320 canvas.
constexpr float kCanvas = 320;
constexpr Vec2 kFeet{160, 296};
constexpr Vec2 kLeftPaw{104, 238};
constexpr Vec2 kRightPaw{246, 226};
constexpr Vec2 kShoulder{196, 226};

// Both pictures of a weapon end up at this tilt, so changing from one to the other does not show.
constexpr float kRestTilt = -32;

/// The arm's angle through a swing: it comes down at once, since the hit lands at the start, then rises again.
float armAngle(float time) {
    // Times are fractions of the swing. The arm goes from 46 to -58 in the first 0.3, then climbs
    // slowly at first because `back` is squared: at 0.65 it is halfway in time but only at -37.25,
    // and it ends at 25.
    constexpr float kRaised = 46, kLowered = -58, kCut = 0.3F;
    if (time < kCut) return std::lerp(kRaised, kLowered, motion::settle(time / kCut));
    const float back = (time - kCut) / (1 - kCut);
    return std::lerp(kLowered, 25.F, back * back);
}

Animator::Clip swingClip(const std::shared_ptr<SwingEvents>& events) {
    const auto run = [](const std::function<void()>& event) {
        if (event) event();
    };
    return {
        .trigger = "attack",
        .seconds = kSwingSeconds,
        .speedParameter = "swordspeed",
        .state = [] { return combat::weaponInHand() ? combat::weaponInHand()->swingState() : "공격액션"; },
        .atStart =
            [=] {
                // Only a weapon in hand that is not watched fires; bare hands take the other
                // branch. `events` is read when the swing starts, so functions filled in after the
                // clip was made still run.
                const auto weapon = combat::weaponInHand();
                run(weapon && !weapon->watched() ? events->fire : events->watch);
            },
        .atEnd = [=] { run(events->watch); },
    };
}

/// A bare head has no picture.
auto orBare(art::Series series) {
    // Index 0 gives an empty sprite. The gloves and the tail use their series directly, since
    // there index 0 has a picture.
    return [series](int index) { return index == 0 ? ui::Sprite() : series(index); };
}

/// Builds the figure from the back to the front.
class FigureBuilder {
public:
    // Places the canvas so that its feet land on `feet`: at zoom 2 and feet (400, 900), the box
    // starts at (80, 308) and is 640 square.
    FigureBuilder(Object& parent, Vec2 feet, float zoom)
        : zoom_(zoom),
          root_(parent.add(Rect{feet.x - kFeet.x * zoom, feet.y - kFeet.y * zoom, kCanvas * zoom, kCanvas * zoom})),
          body_(group(picture(root_, root_.area(), "hero/shadow"))) {}

    HeroFigure build() {
        ui::Image& devilTail = layer({});
        ui::Image& tail = layer(art::tail(0));
        const auto events = std::make_shared<SwingEvents>();
        Objects skins;
        for (int skin = 1; skin <= combat::kSkins; ++skin) {
            Object& model = skins.emplace_back(layer(art::skin(skin)));
            animators_.push_back(&model.attach<Animator>(swingClip(events)));
        }
        showOnly(skins, 0);
        showOwnTail(tail, skins);
        Object& santa = layer("hero/santa");
        santa.hide();
        ui::Image &hatLeft = layer({}), &hatRight = layer({}), &hornLeft = layer({}), &hornRight = layer({});
        ui::Image& gloveLeft = picture(body_, square(kLeftPaw, 80), art::gloveLeft(0));
        // From here on the order matters twice: `swingTime` copies `animators_`, so the skins must
        // be done, and later pictures cover earlier ones.
        moveBody();
        addTrail();
        Object& paw = addArm();
        std::vector<combat::SwingArm> arms = addWeapons(paw);
        // Comes after the weapons so that the glove covers the grip, and hangs from the paw so
        // that it follows the arm.
        ui::Image& gloveRight = picture(paw, square({}, 80), art::gloveRight(0));
        const combat::CostumeLayers layers{
            .hat = {{{hatLeft, orBare(art::hatLeft)}, {hatRight, orBare(art::hatRight)}}},
            .gloves = {{{gloveRight, art::gloveRight}, {gloveLeft, art::gloveLeft}}},
            .tail = {{{tail, art::tail}}},
            .horn = {{{hornLeft, art::hornLeft}, {hornRight, art::hornRight}}},
            .devilTail = {{{devilTail, art::devilTail}}},
        };
        return {root_, skins, arms, santa, layers, events};
    }

private:
    ui::Image& layer(ui::Sprite sprite) { return picture(body_, body_.area(), std::move(sprite)); }
    Rect square(Vec2 centre, float side) const {
        return Rect::around({centre.x * zoom_, centre.y * zoom_}, side * zoom_, side * zoom_);
    }

    /// Gives how far the running swing has come, or nothing at rest.
    auto swingTime() const {
        // The list is captured by copy because the motions run long after the builder is gone.
        return [animators = animators_]() -> std::optional<float> {
            const auto playing = std::ranges::find_if(animators, &Animator::playing);
            return playing == animators.end() ? std::nullopt : std::optional((*playing)->normalisedTime());
        };
    }

    /// With none worn, each skin has its own tail.
    static void showOwnTail(ui::Image& tail, const Objects& skins) {
        tail.refresh = [&tail, skins] {
            // A tail the player wears is left alone. The second test lets an own tail be replaced
            // when the skin changes; the third skin, at index 2, gets own tail 3.
            if (tail.sprite != art::tail(0) && !tail.sprite.starts_with(art::ownTail.stem)) return;
            const auto worn = std::ranges::find_if(skins, &Object::active);
            if (worn != skins.end()) tail.sprite = art::ownTail(1 + static_cast<int>(worn - skins.begin()));
        };
    }

    void moveBody() {
        body_.pivot = {kFeet.x / kCanvas, kFeet.y / kCanvas};
        body_.motion = [time = swingTime(), breathe = motion::breathe(), zoom = zoom_](Pose& pose, float age) {
            if (!time()) return breathe(pose, age);
            // The square root brings the peak forward: at a quarter of the swing it gives 0.5, so
            // the sine is 1 and the body is 26 pixels forward and 8 up at zoom 1. It is back in
            // place at the end.
            const float lunge = std::sin(std::sqrt(*time()) * std::numbers::pi_v<float>);
            pose.offset = {26 * lunge * zoom, -8 * lunge * zoom};
        };
    }

    void addTrail() {
        picture(body_, square(kShoulder, 480), "effects/slash").motion = [time = swingTime()](Pose& pose, float) {
            // Fades in by 0.12 of the swing, holds until 0.2 and is gone by 0.5, around the arm's
            // downward cut.
            pose.alpha = time() ? motion::progress(*time(), 0.12F) - motion::progress(*time() - 0.2F, 0.3F) : 0;
        };
    }

    Object& addArm() {
        Object& arm = body_.add(square(kShoulder, 0));
        arm.motion = [time = swingTime()](Pose& pose, float) { pose.rotation = time() ? armAngle(*time()) : 0; };
        // The arm has no size, so its origin is the shoulder itself and the paw's place is
        // measured from there: 50 pixels to the side at zoom 1.
        return arm.add(square({kRightPaw.x - kShoulder.x, kRightPaw.y - kShoulder.y}, 0));
    }

    /// A weapon's picture, with its grip on its parent's corner.
    ui::Image& blade(Object& parent, float size) const {
        // The parent's corner falls on (80, 270) of the 160 x 320 picture, and the pivot names the
        // same point, so the weapon turns about its grip.
        ui::Image& made = picture(parent, {-80 * size, -270 * size, 160 * size, 320 * size}, {});
        made.pivot = {0.5F, 270.F / 320};
        return made;
    }

    std::vector<combat::SwingArm> addWeapons(Object& paw) {
        const float size = 0.75F * zoom_;
        // With bare hands the first sword fills in, so that every hand has a rest pose and a
        // picture to start from.
        const Weapon first = combat::weaponInHand().value_or(Weapon{Weapon::Kind::sword, 1});
        std::vector<combat::SwingArm> arms;
        for (Animator* animator : animators_) {
            // The mount and the motion take up the weapon's rest pose, so that every grip lies in the paw.
            Object& mount = paw.add();
            ui::Image& hand = blade(mount, size);
            first.restIn(hand);
            hand.sprite = art::weapon(first);
            // Cancels whatever rest pose the hand was given: a rotation of 20 gets -52 here and
            // shows as -32, and a scale of 2 is halved. The scale must not be 0.
            hand.motion = [&hand](Pose& pose, float) {
                pose.rotation = kRestTilt - hand.rotation;
                pose.scale = {1 / hand.scale.x, 1 / hand.scale.y};
            };
            // While it swings, and until the hand has been given the present weapon, the clip draws that itself.
            ui::Image& swung = blade(paw, size);
            swung.rotation = kRestTilt;
            mount.refresh = [animator, &mount, &hand, &swung] {
                mount.position = hand.position * -1;
                const auto weapon = combat::weaponInHand();
                swung.sprite = weapon ? art::weapon(*weapon) : "";
                const bool worn = animator->object().active();
                // The sprite above has to be set before this comparison. Of a worn skin's two
                // pictures exactly one is switched on, and of any other skin's neither.
                hand.setActive(worn && !animator->playing() && hand.sprite == swung.sprite);
                swung.setActive(worn && !hand.active());
            };
            arms.push_back({*animator, hand});
        }
        return arms;
    }

    float zoom_;
    Object& root_;
    Object& body_;
    std::vector<Animator*> animators_;
};

}  // namespace

HeroFigure heroFigure(Object& parent, Vec2 feet, float zoom) {
    return FigureBuilder(parent, feet, zoom).build();
}

HeroFigure dressedHero(Object& parent, Vec2 feet, float zoom) {
    HeroFigure figure = heroFigure(parent, feet, zoom);
    // These scripts get the skins, the layers and the santa picture but not `events`, so a swing
    // here runs nothing until the caller fills those in.
    figure.root.attach<wardrobe::Justcostumemain>(figure.skins);
    figure.root.attach<wardrobe::메인코스튬변경스크립트>(figure.layers);
    figure.root.attach<wardrobe::산타관련>(figure.santa);
    return figure;
}

}  // namespace kit
