/*
 * Pins down the order in which the engine runs a frame and what it does with timers, contacts,
 * scene loads, stopped time and sound. A scripted probe adds a word to a shared trace whenever the
 * engine calls it, and can run a hook at that moment to change the scene from inside the frame.
 * Tests run some frames and compare the whole trace, so a call that is missing, extra or out of
 * order shows up. The last test plays real scenes and listens to the recorded audio.
 */
#include "platform/animator.hpp"
#include "platform/body.hpp"
#include "support/game_test.hpp"

namespace {

/// Writes down what it is told.
class Probe final : public Script {
public:
    Probe(std::string& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    using Script::cancelInvoke;
    using Script::invoke;
    using Script::invokeRepeating;
    using Script::loadScene;

    std::function<void()> atStart, atContact, atFrame;
    // Frame steps are traced on request only, or they would fill the trace in tests that run many
    // frames.
    bool notesFrames = false;

    void onStart() override { note("start", atStart); }
    void onContact(Object& /*other*/) override { note("contact", atContact); }
    void onFrame() override {
        if (notesFrames) note("frame", atFrame);
    }
    void ring() { note("ring"); }
    void knock() { note("knock"); }

private:
    void note(std::string_view what, const std::function<void()>& then = {}) {
        // The word is written before the hook runs, so whatever the hook sets off appears after it
        // in the trace.
        trace_ += fmt::format("{}.{} ", name_, what);
        if (then) then();
    }

    std::string& trace_;
    std::string name_;
};

class Frames : public GameTest {
protected:
    Frames() {
        // The empty scene ensures that the trace holds nothing but the probes a test adds.
        stage([](Scene&) {});
    }
    Probe& probe(std::string name) { return scene().attach<Probe>(trace, std::move(name)); }
    Probe& solid(std::string name) {
        Probe& made = probe(std::move(name));
        // The triggers share one place and size, so solid probes overlap until a test moves one.
        made.object().setTrigger({0, 0, 1, 1});
        return made;
    }
    std::string after(int count) {
        frames(count);
        // Reading the trace also empties it, so each expectation covers just its own frames.
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(Frames, RunStartsThenDelayedCallsThenContactsThenSteps) {
    Probe& a = solid("a");
    a.notesFrames = true;
    a.atStart = [&] {
        solid("b");
        a.invoke(&Probe::ring, 0);
    };
    // Probe b, made during a start, still starts in the same frame, and a delay of 0 also runs in
    // it. The next frame repeats no contact, because the two were touching already.
    EXPECT_EQ(after(1), "a.start b.start a.ring a.contact b.contact a.frame ");
    EXPECT_EQ(after(1), "a.frame ");
}

TEST_F(Frames, ASceneLoadWaitsForTheEndOfTheFrameAndWhatIsSavedAfterItStays) {
    engine.addScene("next", [](Scene&) {});
    Probe& door = probe("door");
    Probe& behind = probe("behind");
    after(1);
    door.notesFrames = behind.notesFrames = true;
    door.atFrame = [&] {
        door.loadScene("next");
        DataController.칼 = 7;
    };
    // The load is asked for first, yet the other probe still gets its step and the sword saved
    // afterwards survives the change of scene.
    EXPECT_EQ(after(1), "door.frame behind.frame ");
    EXPECT_EQ(scene().name(), "next");
    EXPECT_EQ(DataController.칼, 7);
}

TEST_F(Frames, DelayedCallsComeByDueTimeGoOnWhileHiddenAndEndWithTheObject) {
    Probe& a = probe("a");
    after(1);
    a.invoke(&Probe::ring, 0.1F);
    a.invoke(&Probe::knock, 0.095F);
    a.object().hide();
    // Five frames are 0.083 s, before either call is due. The sixth reaches 0.1 s, and the call
    // set for 0.095 s goes first although it was made second.
    EXPECT_EQ(after(5), "");
    EXPECT_EQ(after(1), "a.knock a.ring ");

    a.invokeRepeating(&Probe::ring, 0.1F, 0.1F);
    a.invoke(&Probe::knock, 0.1F);
    a.invoke(&Probe::knock, 0.2F);
    a.cancelInvoke(&Probe::knock);
    // Twelve frames are 0.2 s, enough for two rings. The cancel removed both pending knocks.
    EXPECT_EQ(after(12), "a.ring a.ring ");

    const Handle<Probe> handle = a;
    a.object().destroy();
    // Destruction waits for the frame, so the handle still holds here. Later it is empty and the
    // object's repeating timer has gone too.
    EXPECT_TRUE(handle);
    EXPECT_EQ(after(60), "");
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene().timers().size(), 0);
}

TEST_F(Frames, BothSidesHearAContactOnceAndAUsedUpObjectTouchesNoOther) {
    Probe& shot = solid("shot");
    shot.atContact = [&] { shot.object().destroy(); };
    Probe& first = solid("first");
    solid("second");
    solid("hidden").object().hide();
    // The shot meets the first probe and is used up, so it never reaches the second, while those
    // two still meet each other. The hidden probe does not even start.
    EXPECT_EQ(after(3), "shot.start first.start second.start shot.contact first.contact first.contact second.contact ");

    first.object().position.x = 5;
    EXPECT_EQ(after(1), "");
    // Moving apart ends the contact without a call, and coming back into overlap is heard as a new
    // one.
    first.object().position.x = 0.5;
    EXPECT_EQ(after(2), "first.contact second.contact ");
}

TEST_F(Frames, TimeScaleZeroStopsTimersAnimatorsAndBodiesButNotInput) {
    Probe& a = probe("a");
    auto& body = scene().attach<platform::Body>();
    auto& animator = scene().attach<platform::Animator>(platform::Animator::Clip{.trigger = "go", .seconds = 2});
    scene().screen().onTap(OPERATION(a, knock));
    after(1);
    body.addForce({60, 0, 0});
    animator.setTrigger("go");
    a.invoke(&Probe::ring, 0.5F);

    engine.timeScale = 0;
    tap({10, 10});
    EXPECT_EQ(after(120), "a.knock ");
    EXPECT_EQ(body.object().position.x, 0);
    EXPECT_EQ(animator.state(), "idle");

    engine.timeScale = 1;
    EXPECT_EQ(after(60), "a.ring ");
    // A push of 60 over a frame of 1/60 s gives a speed of 1, so one second moves the body 1. The
    // same second is half of the two-second clip.
    EXPECT_NEAR(body.object().position.x, 1, 1e-4);
    EXPECT_NEAR(animator.normalisedTime(), 0.5, 1e-4);
}

TEST_F(Frames, FindingSeesShownObjectsOnly) {
    Object& parent = scene().screen().add();
    Probe& child = parent.add().attach<Probe>(trace, "child");
    EXPECT_EQ(scene().find<Probe>(), &child);
    parent.hide();
    EXPECT_EQ(scene().find<Probe>(), nullptr);
    // Hiding the parent hides the child as well, and the child does not start.
    EXPECT_EQ(after(1), "");

    // The child goes before its parent in the same frame, and both must be removed without
    // trouble.
    child.object().destroy();
    parent.destroy();
    after(1);
    EXPECT_TRUE(scene().screen().children().empty());
}

TEST_F(Frames, MusicPlaysOnAcrossScenesAndNothingSoundsWhileSoundIsOff) {
    open("main");
    EXPECT_EQ(audio.music, "sounds/music_field");
    // The recorded name is overwritten by hand, so a second request for the same music would show
    // by replacing it.
    audio.music = "not asked for again";
    open("사냥터선택");
    EXPECT_EQ(audio.music, "not asked for again");

    DataController.사운드여부 = 0;
    audio.played.clear();
    player::prepareBusiestHunt();
    open("사냥터");
    wait(3);
    press("사냥터나가기.사냥터나가기버튼");
    press("메인스크립트.강화버튼");
    press("UpgradeButton.자동사냥속도");
    // The older field strikes by rules of its own.
    DataController.치명타 = DataController.더블어택확률 = 50;
    open("1");
    press("하단판넬나오기숨기기.사냥판넬나오기");
    press("사냥터.사냥터2");
    wait(20);
    EXPECT_EQ(audio.music, "");
    EXPECT_TRUE(audio.played.empty());
}

}  // namespace
