/*
 * Presses the developer buttons and checks what they do to the save, the time scale, the current
 * scene and the disk. Several cases take a snapshot with savedGame, press, and compare the
 * properties that differ with an expected map, so an unwanted side effect fails as surely as a
 * missing one. The last cases carry the saves left by repeated presses into every scene, and check
 * that an ordinary player finds neither the doors nor the screenshot key.
 */
#include <SDL_image.h>

#include <filesystem>
#include <regex>

#include "support/game_test.hpp"

namespace {

using Changes = std::map<std::string, std::string>;

auto& data = DataController;

class DeveloperPanels : public DeveloperTest {
protected:
    DeveloperPanels() { press("씬전환.changescene", "2"); }

    /// The properties that now differ from `before`.
    static Changes changesSince(const Changes& before) {
        // Both maps come from savedGame and must hold the same keys, since at throws for a key
        // that `before` lacks.
        Changes now = savedGame();
        std::erase_if(now, [&](const auto& entry) { return before.at(entry.first) == entry.second; });
        return now;
    }
    void pressTimes(int times, std::string_view operation) {
        while (times-- > 0) run(operation);
    }
    void enterCoupon(std::string_view word) {
        type(word);
        press("쿠폰.확인");
    }
};

TEST_F(DeveloperPanels, EachButtonChangesItsOwnPropertyAndNoOther) {
    struct Step {
        const char *button, *key, *value;
    };
    // clang-format off
    const Step steps[]{  // each goes on from the one before
        {"장갑1.장갑1버튼", "장갑번호", "1"},             {"장갑1.장갑플러스", "장갑번호", "2"},
        {"장갑1.모자1버튼", "모자번호", "1"},             {"장갑1.모자플러스", "모자번호", "2"},
        {"장갑1.외뿔1버튼", "외뿔번호", "1"},             {"장갑1.외뿔플러스", "외뿔번호", "2"},
        {"장갑1.기본꼬리1버튼", "기본꼬리번호", "1"},     {"장갑1.기본꼬리플러스", "기본꼬리번호", "2"},
        {"장갑1.악마꼬리플러스", "악마꼬리번호", "1"},    {"장갑1.악마꼬리플러스", "악마꼬리번호", "2"},
        {"장갑1.악마꼬리1버튼", "악마꼬리번호", "1"},     {"장갑1.도끼1버튼", "도끼", "1"},
        {"장갑1.칼플러스", "칼", "2"},                    {"test.칼플러스", "칼", "3"},
        {"test.칼증가", "칼", "4"},                       {"tttt.sword플러스", "칼", "5"},
        {"장갑1.칼1버튼", "칼", "1"},                     {"test.칼마이너스", "칼", "0"},
        {"test.칼감소", "칼", "-1"},                      {"tttt.sword마이너", "칼", "-2"},
        {"장갑1.auto", "신자동사냥", "1"},                {"장갑1.자동정지", "신자동사냥", "0"},
        {"장갑1.자동시작", "신자동사냥", "1"},            {"장갑1.속도", "신자동사냥속도", "3.5"},
        {"테스트.테스트버튼", "퀘스트", "1"},             {"테스트.시간증가", "날짜시간", "11"},
        {"테스트.안약플러스", "안약", "11"},              {"테스트.안약마이너스", "안약", "1"},
        {"테스트.운동플러스", "운동", "11"},              {"테스트.운동마이너스", "운동", "1"},
        {"test.골드감소", "Gold", "-9999999999"},         {"test.골드증가", "Gold", "1"},
        {"테스트.골드증가", "Gold", "9000001"},           {"test.보스티켓증가", "보스티켓", "12"},
        {"test.보석감소", "보석", "-4999"},               {"test.보석증가", "보석", "1"},
        {"test.데미지감소", "데미지", "-49"},             {"test.데미지증가", "데미지", "1"},
        {"test.치명타감소", "치명타", "-9"},              {"test.치명타증가", "치명타", "1"},
        {"test.더블어택감소", "더블어택확률", "-9"},      {"test.더블어택증가", "더블어택확률", "1"},
        {"test.자동사냥속도증가", "자동사냥속도", "0.9"}, {"test.자동사냥속도감소", "자동사냥속도", "1"},
        {"test.경험치1증가", "칼경험치1", "80"},          {"test.경험치2증가", "칼경험치2", "150"},
        {"test.경험치3증가", "칼경험치3", "300"},
    };
    // clang-format on
    for (const auto& [button, key, value] : steps) {
        // Taken anew for each button, because the steps build on one another: the first gold
        // button takes 10,000,000,000 from the default 1 and the next one gives it back.
        const Changes before = savedGame();
        press(button);
        // The whole map is compared, so a button that also touched another property fails, and so
        // does one that writes the value already there. 악마꼬리1버튼 therefore has to follow the second
        // plus, where it brings 2 back to 1.
        EXPECT_EQ(changesSince(before), (Changes{{key, value}})) << button;
    }
    press("장갑1.도끼플러스");
    EXPECT_EQ(data.도끼, 2);
    EXPECT_EQ(scene().name(), "main");
}

// The switch empties one hand to fill the other and starts the new weapon at 1. Once test.칼감소 has
// taken the last sword neither is held, and the axe button then changes nothing.
TEST_F(DeveloperPanels, TheWeaponSwitchHoldsOneWeaponAtATime) {
    const std::tuple<const char*, int, int> steps[]{
        {"ssss.칼증가", 2, 0}, {"ssss.도끼증가", 0, 1}, {"ssss.도끼증가", 0, 2},
        {"ssss.칼증가", 1, 0}, {"test.칼감소", 0, 0},   {"ssss.도끼증가", 0, 0},
    };
    for (const auto& [button, sword, axe] : steps) {
        press(button);
        EXPECT_TRUE(sees(fmt::format("칼{}", sword)) && sees(fmt::format("도끼{}", axe))) << button << sword << axe;
    }
    data.데미지long1차 = data.데미지long2차 = 1234;
    frames(1);
    EXPECT_TRUE(sees("1,234\n1234"));
}

TEST_F(DeveloperPanels, PauseResumesAtFullSpeed) {
    // The second press of 정지 gives 1, not the 0.1 that held before the pause; 테스트.슬로우 also ends at
    // 1 when it finds 0.1.
    const std::pair<const char*, float> steps[]{
        {"test.슬로우", 0.1F}, {"테스트.정지", 0}, {"테스트.정지", 1}, {"test.슬로우", 0.1F}, {"테스트.슬로우", 1}};
    for (const auto& [button, scale] : steps) {
        press(button);
        EXPECT_EQ(engine.timeScale, scale) << button;
    }
}

TEST_F(DeveloperPanels, WipesLeaveTheDefaultsAndTheirGrants) {
    const Changes fresh = savedGame();
    player::prepareLateGame();
    press("deleteall.초기화");
    EXPECT_EQ(changesSince(fresh), Changes{});

    player::prepareLateGame();
    // Puts a level in the store for the wipe to remove; without it the hasKey check below would
    // prove nothing.
    press("levelsave.savee");
    press("장갑1.초기화");
    // The grants come on top of the defaults: Gold is 1 + 100,000,000,000 and 보석 is 1 + 1,000,000.
    EXPECT_EQ(
        changesSince(fresh),
        (Changes{
            {"환생보석", "10000000"}, {"Gold", "100000000001"}, {"보석", "1000001"}, {"보스처치물약", "1000000"}}));
    EXPECT_FALSE(platform::store().hasKey("level"));

    press("테스트.Delopen");
    EXPECT_EQ(scene().name(), "사냥터");
    EXPECT_TRUE(data.gold == BigInt::power(10, 18) && data.보석 == BigInt::power(10, 18));
    EXPECT_TRUE(data.보스티켓 == 10'000'000 && data.환생보석 == 99'999 && data.gold2 == 100'000'000);
}

TEST_F(DeveloperPanels, CouponWordsMatchExactlyAndNeverRunOut) {
    const Changes before = savedGame();
    // 골드 is entered twice and must pay twice: 1 + 2 * 100,000,000 gives the 200000001 below.
    for (const char* word : {"골드", "골드", "보석", "티켓", "audj0", "칼경험치18"}) enterCoupon(word);
    // Near misses: a leading space, capitals, a space inside, and the numbers 1 and 19. Had LNQ
    // counted as lnq, it would have wiped the save.
    for (const char* word : {"", " 골드", "LNQ", "칼경험치1", "칼경험치 2", "칼경험치19"}) enterCoupon(word);
    // With 보석 typed, the other button must not pay out that word: 보석 stays at 1 + 100.
    type("보석");
    press("쿠폰.칼경험치");
    EXPECT_EQ(changesSince(before), (Changes{{"Gold", "200000001"},
                                             {"보석", "101"},
                                             {"보스티켓", "101"},
                                             {"칼경험치1", "-99999900"},
                                             {"칼경험치18", "-86892800"}}));
}

TEST_F(DeveloperPanels, TheWipingCouponLeadsToTheOlderFieldOfAFreshGame) {
    open("1");  // the field itself writes to the save
    const Changes fresh = savedGame();
    player::prepareLateGame();
    open("2");
    enterCoupon("lnq");
    EXPECT_EQ(scene().name(), "1");
    EXPECT_EQ(changesSince(fresh), Changes{});
    EXPECT_TRUE(waitUntil([] { return data.몬스터처치횟수 > 0; }, 60));
}

TEST_F(DeveloperPanels, ScaleAndLevelComeBackFromTheStore) {
    platform::store().setInt("level", 4321);
    press("cube.resize");
    press("scalesave.OnClick");
    open("2");
    EXPECT_TRUE(sees("4321"));

    // Points into the open scene and is good only until a scene is opened again; the presses below
    // stay in this one.
    Object* cube = nullptr;
    scene().forEachObject([&](Object& object) {
        if (auto* image = dynamic_cast<ui::Image*>(&object); image && image->sprite == "icons/dice") cube = image;
    });
    press("scaleload.OnClick");
    EXPECT_EQ(cube->scale, (Vec2{1.6F, 1.3F}));

    press("deleteall.초기화");
    // The wipe clears the stored level, but the scene still holds 4321, which this writes back.
    press("levelsave.savee");
    EXPECT_EQ(platform::store().getInt("level"), 4321);
    platform::store().setInt("level", 56);
    press("levelsave.loadd");
    EXPECT_TRUE(sees("56"));
    // The saved scale went with the wipe, so loading gives a default Vec2, and the draw below must
    // cope with an image of that scale.
    press("scaleload.OnClick");
    EXPECT_EQ(cube->scale, Vec2{});
    renderer().draw(scene());
}

TEST_F(DeveloperPanels, EachDoorLeadsWhereItSays) {
    struct Door {
        const char *from, *operation, *argument, *to;
    };
    const Door doors[]{
        {"2", "쿠폰.changescene", "main", "main"},       {"2", "쿠폰.changescene", "키우기", "키우기"},
        {"2", "씬전환.changescene", "시험장", "시험장"}, {"2", "씬전환.changescene", "0", "0"},
        {"시험장", "씬전환.changescene", "2", "2"},
    };
    for (const auto& [from, operation, argument, to] : doors) {
        open(from);
        press(operation, argument);
        EXPECT_EQ(scene().name(), to) << from << " " << operation << " " << argument;
    }
}

TEST_F(DeveloperPanels, SpaceWritesAScreenshotInAnyScene) {
    namespace fs = std::filesystem;
    // mkdtemp fills in the six X in place, so the template has to be a writable string; afterwards
    // folder holds the real path.
    std::string folder = fs::temp_directory_path() / "bladeling-shots-XXXXXX";
    const fs::path home = fs::current_path();
    fs::current_path(mkdtemp(folder.data()));
    open("키우기");
    key(platform::Key::space);
    // Back before the first assertion, since one that fails returns at once and would leave later
    // tests in the temporary directory.
    fs::current_path(home);

    ASSERT_FALSE(fs::is_empty(folder));
    const fs::path file = fs::directory_iterator(folder)->path();
    EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex(R"([0-2]\d-[0-5]\d-[0-6]\d\.png)"))) << file;
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_TRUE(shot->w == 720 && shot->h == 1280);
    SDL_FreeSurface(shot);
    EXPECT_EQ(application.lastLine, "ok");
    fs::remove_all(folder);
}

TEST_F(DeveloperPanels, WhateverTheyLeaveInTheSaveEverySceneOpensAndRuns) {
    using Presses = std::vector<std::pair<int, const char*>>;
    const Presses abuses[]{
        {{1, "test.골드감소"},
         {1, "test.보석감소"},
         {1, "test.치명타감소"},
         {1, "test.더블어택감소"},
         {1, "test.데미지감소"},
         {12, "test.자동사냥속도증가"},
         {6, "test.경험치1증가"},
         {2, "테스트.안약마이너스"},
         {2, "테스트.운동마이너스"}},
        {{1, "test.칼감소"}, {1, "장갑1.자동시작"}},
        {{3, "test.칼감소"}, {1, "테스트.정지"}},
        {{98, "test.칼증가"},
         {30, "test.치명타증가"},
         {200, "장갑1.속도"},
         {9, "테스트.테스트버튼"},
         {3, "테스트.시간증가"}},
        {{400, "ssss.도끼증가"},
         {11, "장갑1.장갑플러스"},
         {11, "장갑1.모자플러스"},
         {11, "장갑1.외뿔플러스"},
         {11, "장갑1.기본꼬리플러스"},
         {11, "장갑1.악마꼬리플러스"}},
    };
    for (const Presses& presses : abuses) {
        platform::store().deleteAll();
        // The wipe does not touch the time scale, and the third list leaves it at 0.
        engine.timeScale = 1;
        open("2");
        for (const auto& [times, button] : presses) pressTimes(times, button);
        // The save and the time scale are kept as the presses left them, because running a scene
        // may change both. They are put back before each scene, so that all scenes meet the same
        // state.
        const Changes left = savedGame();
        const float timeScale = engine.timeScale;

        for (const auto& [name, build] : engine.scenes()) {
            SCOPED_TRACE(fmt::format("{} after {} x {}", name, presses[0].first, presses[0].second));
            platform::store().deleteAll();
            for (const auto& [key, value] : left) state::Property::withKey(key)->setText(value);
            engine.timeScale = timeScale;
            EXPECT_NO_THROW({
                open(name);
                wait(3);
                renderer().draw(scene());
            });
        }
    }
}

using DeveloperDoors = GameTest;

TEST_F(DeveloperDoors, APlayerMeetsNeitherTheDoorsNorTheScreenshotKey) {
    for (const auto& [name, build] : engine.scenes()) {
        if (name == "2" || name == "시험장") continue;
        open(name);
        for (const char* hidden : {"2", "시험장"}) EXPECT_FALSE(canPress("씬전환.changescene", hidden)) << name;
        key(platform::Key::space);
        EXPECT_NE(application.lastLine, "ok") << name;
    }
}

}  // namespace
