#include "support/game_test.hpp"

namespace {

using Screens = DeveloperTest;

TEST_F(Screens, EverySceneDrawsAndPassesTheAuditFreshAndLate) {
    for (const bool late : {false, true}) {
        for (const auto& [name, build] : engine.scenes()) {
            platform::store().deleteAll();
            if (late) player::prepareLateGame();
            open(name);
            wait(1);
            renderer().draw(scene());
            EXPECT_EQ(player::auditScreen(*this), "") << name << (late ? ", late" : ", fresh");
        }
    }
}

}  // namespace
