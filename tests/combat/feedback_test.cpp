/*
 * Checks the passing effects around a hit: the camera's shake, and the texts and objects that
 * remove themselves after a set time. Each test builds a bare stage, attaches the scripts and
 * steps frames, comparing positions and handles. A handle turns false once its object is gone, so
 * it can still be asked when a plain reference would dangle.
 */
#include "combat/camera_shake.hpp"
#include "combat/floating_texts.hpp"
#include "support/game_test.hpp"

namespace {

using Feedback = GameTest;

TEST_F(Feedback, TheCameraShakesWhileAskedAndIsBackAtRestTheFrameAfterItIsStopped) {
    combat::Camerashake* shake = nullptr;
    stage([&](Scene& scene) { shake = &scene.camera().attach<combat::Camerashake>(); });
    const Object& camera = shake->object();
    const Vec3 rest{0, 0, -10};
    frames(1);
    EXPECT_EQ(camera.position, rest);

    shake->Vibratefortime(0.5F);
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        frames(1);
        const Vec3 off = camera.position + rest * -1;
        // The offset is measured from the rest position, not from the last frame, so a slow drift
        // would fail too. Its length stays within 0.1, with a little room for rounding.
        EXPECT_LE(off.x * off.x + off.y * off.y + off.z * off.z, 0.1F * 0.1F + 1e-6F);
        moved = moved || !(camera.position == rest);
    }
    EXPECT_TRUE(moved);
    shake->Vibratefortime(0);
    frames(1);
    EXPECT_EQ(camera.position, rest);

    shake->Vibratefortime(0.2F);
    wait(0.25);
    EXPECT_EQ(camera.position, rest) << "a shake ends by itself";
}

TEST_F(Feedback, FloatingTextsStandOffAndGoAndTimedObjectsGoWhenTheirTimeIsOut) {
    stage([](Scene&) {});
    struct Made {
        Handle<Object> object;
        Vec3 expected;
    };
    std::vector<Made> made;
    for (const auto& [script, expected] : {std::pair{0, Vec3{2, 4, 0}}, {1, Vec3{2, 4, -1}}}) {
        Object& text = scene().stage().add();
        text.position = {2, 3, 0};
        combat::일반데미지& floating =
            script == 0 ? text.attach<combat::일반데미지>() : text.attach<combat::eventdamage>();
        // Clears the random offset so that the exact position can be compared; the sideways text
        // below keeps its own.
        floating.randompo = {};
        made.push_back({text, expected});
    }
    Object& sideways = scene().stage().add();
    sideways.attach<combat::일반데미지>();
    Object& atOnce = scene().stage().add();
    atOnce.attach<combat::destroyovertime>(0.F);
    Object& later = scene().stage().add();
    later.attach<combat::destroyovertime>(0.5F);
    const Handle<Object> sidewaysHandle(sideways), atOnceHandle(atOnce), laterHandle(later);

    frames(1);
    for (const auto& [object, expected] : made) EXPECT_EQ(object->position, expected);
    EXPECT_LE(std::abs(sideways.position.x), 0.5F);
    EXPECT_EQ(sideways.position.y, 1);
    EXPECT_FALSE(atOnceHandle) << "nothing left to wait";
    // This brings the total to about 0.42 seconds, short of the half second given to the later
    // object; the next wait takes it to about 0.57.
    wait(0.4);
    EXPECT_TRUE(made[0].object && sidewaysHandle && laterHandle);
    wait(0.15);
    EXPECT_FALSE(made[0].object || made[1].object || sidewaysHandle || laterHandle);
}

}  // namespace
