/*
 * Runs each control of the boss scenes, hidden ones included, and lists those that hand out
 * currency or change the master title. An ordinary player must get an empty list; in developer
 * mode exactly three controls may appear.
 */
#include <algorithm>

#include "support/game_test.hpp"

namespace {

class BossScenes : public GameTest {
protected:
    /// Runs every control of the six scenes, shown or not, on empty purses. Names those that change what is owned.
    std::string generousControls() {
        std::string found;
        for (const char* name : {"BOSS", "BOSS2", "마스터던전", "BOSS3", "hiddenshop", "경험치던전"}) {
            open(name);
            // Collected before any is run, because every trial opens the scene again and so
            // replaces the objects being walked through.
            std::vector<platform::Operation> operations;
            scene().forEachObject([&](Object& object) {
                if (object.isControl() && operationOf(object).run) operations.push_back(operationOf(object));
            });
            for (const auto& operation : operations) {
                // The chest is earned: it stays hidden until the boss falls.
                if (operation.name != "최종보스보물상자.open" && changesBelongings(name, operation))
                    found += operation.name + " ";
            }
        }
        return found;
    }

private:
    bool changesBelongings(std::string_view sceneName, const platform::Operation& operation) {
        auto& data = DataController;
        auto& hidden = data히든던전;
        const std::array purses{&data.gold,     &data.보석,           &data.환생보석,     &data.보스티켓,
                                &data.의상조각, &hidden.히든보조조각, &hidden.히든강화권, &hidden.히든데미지};
        platform::store().deleteAll();
        for (auto* purse : purses) *purse = 0;
        // The title is held at the start so that a control that wipes data shows up too. With the
        // purses at zero, whatever they hold afterwards was granted.
        data2.마스터칭호 = 1;
        open(sceneName);
        run(operation.name, operation.argument);
        return data2.마스터칭호 != 1 || std::ranges::any_of(purses, [](auto* purse) { return *purse != 0; });
    }
};

TEST_F(BossScenes, OnlyADevelopersControlsGrantOrWipe) {
    EXPECT_EQ(generousControls(), "");
    engine.developer = true;
    EXPECT_EQ(generousControls(), "BOSS몬스터출현.테스트 히든샵.보조조각업 히든샵.초기화 ");
}

}  // namespace
