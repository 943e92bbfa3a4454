/*
 * Measures how fast the game runs and how much memory it holds. A prepare function brings a Player
 * to a scene, and timeFrames then times single frames, drawn with a window for Frame and without
 * one for Picture. Other benchmarks hunt without drawing, visit every scene, or play for eight
 * hours to show growth. All share platform::store(), so those that need a certain saved game empty
 * it first. The benchmarks for opening a scene are registered in main, because the scene names are
 * known only at run time.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "host/window.hpp"
#include "player/player.hpp"
#include "player/saves.hpp"
#include "scenes/kit/page.hpp"

namespace {

using benchmark::Counter;
using benchmark::State;
using player::Player;

void busiestHunt(Player& player) {
    // The saved game is emptied, filled and only then opened, so nothing from an earlier benchmark
    // reaches the field.
    platform::store().deleteAll();
    player::prepareBusiestHunt();
    player.open("사냥터");
    player.wait(5);
}

void lowPower(Player& player) {
    busiestHunt(player);
    player.press("사냥최적화.최적화켜기");
}

void backdropOnly(Player& player) {
    player.engine.addScene("backdrop", [](Scene& scene) { kit::backdrop(scene, "backdrops/fever"); });
    player.open("backdrop");
}

/// A line of /proc/self/status, in megabytes.
double megabytes(const std::string& name) {
    // Skips word by word to the name with its colon; the next word is the figure in kilobytes, so
    // 204800 gives 200. If the name is not found, the stream has failed and the result is 0.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name + ':') continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

void HuntWithoutDrawing(State& state) {
    Player player;
    busiestHunt(player);
    for ([[maybe_unused]] auto _ : state) player.wait(1);
    // One iteration plays one second of the game, so iterations per measured second say how many
    // times faster than real time it runs: 500 in a second are 500 times.
    state.counters["times_real_time"] = Counter(static_cast<double>(state.iterations()), Counter::kIsRate);
}
BENCHMARK(HuntWithoutDrawing)->Unit(benchmark::kMicrosecond);

void timeFrames(State& state, void (*prepare)(Player&), const std::function<void(Player&)>& draw) {
    constexpr int kWarmUp = 120;
    Player player;
    prepare(player);
    const auto frame = [&] {
        player.frames(1);
        draw(player);
    };
    // These frames run before the timed loop, so the cost of drawing things for the first time
    // stays out of the result.
    for (int warmUp = 0; warmUp < kWarmUp; ++warmUp) frame();
    for ([[maybe_unused]] auto _ : state) frame();
}

/// A whole frame as the game makes it: the rules, the picture, and handing that to a 720 x 1280 window.
void Frame(State& state, void (*prepare)(Player&)) {
    host::Window window(Vec2{720, 1280});
    timeFrames(state, prepare, [&](Player& player) { window.show(player.scene()); });
}
BENCHMARK_CAPTURE(Frame, backdrop_only, backdropOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, busiest_hunt, busiestHunt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, low_power, lowPower)->Unit(benchmark::kMicrosecond);

/// The same without the window.
void Picture(State& state, void (*prepare)(Player&)) {
    timeFrames(state, prepare, [](Player& player) { player.renderer().draw(player.scene()); });
}
BENCHMARK_CAPTURE(Picture, backdrop_only, backdropOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Picture, busiest_hunt, busiestHunt)->Unit(benchmark::kMicrosecond);

void VisitEveryScene(State& state) {
    for ([[maybe_unused]] auto _ : state) {
        // Window and player are made inside the loop, so they belong to the measured time. The
        // benchmark is limited to one iteration.
        host::Window window(Vec2{720, 1280});
        Player player(1, true);
        platform::store().deleteAll();
        player::prepareLateGame();
        for (const auto& [name, build] : player.engine.scenes()) {
            player.open(name);
            for (int frame = 0; frame < 300; ++frame) {
                player.frames(1);
                window.show(player.scene());
            }
        }
    }
    // VmHWM is the highest resident memory of the whole process so far, so benchmarks that ran
    // earlier in the same process count too.
    state.counters["peak_MB"] = megabytes("VmHWM");
}
BENCHMARK(VisitEveryScene)->Unit(benchmark::kSecond)->Iterations(1);

/// The busiest hunt, drawn once a second. Compares the first hour's highest counts with the eighth's.
void EightHours(State& state) {
    constexpr int kHours = 8;
    Player player;
    busiestHunt(player);
    for ([[maybe_unused]] auto _ : state) {
        for (int hour = 1; hour <= kHours; ++hour) {
            // Starts again at 0 each hour, so that the eighth hour's peak does not carry over the
            // first's.
            double mostObjects = 0;
            for (int second = 0; second < 3600; ++second) {
                player.wait(1);
                player.renderer().draw(player.scene());
                double objects = 0;
                player.scene().forEachObject([&objects](Object&) { ++objects; });
                mostObjects = std::max(mostObjects, objects);
            }
            if (hour != 1 && hour != kHours) continue;
            state.counters[fmt::format("hour{}_objects", hour)] = mostObjects;
            // VmRSS is the memory held at this moment, unlike the peak, so it can also fall
            // between the two hours.
            state.counters[fmt::format("hour{}_MB", hour)] = megabytes("VmRSS");
        }
    }
}
BENCHMARK(EightHours)->Unit(benchmark::kSecond)->Iterations(1);

/// From the request to the first picture, with nothing rasterised beforehand.
void openScene(State& state, const std::string& name) {
    for ([[maybe_unused]] auto _ : state) {
        // Preparing the saved game and making the player stay out of the time. Both are done anew
        // in each pass, so no pass profits from pictures that an earlier one drew.
        state.PauseTiming();
        platform::store().deleteAll();
        player::prepareLateGame();
        Player player(1, true);
        state.ResumeTiming();
        player.open(name);
        player.renderer().draw(player.scene());
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // a window in memory, unless a real one is asked for
    // Made only to list the scenes. The registrations must come before RunSpecifiedBenchmarks,
    // which runs what is registered by then.
    const Player lister(1, true);
    for (const auto& [name, build] : lister.engine.scenes()) {
        benchmark::RegisterBenchmark(("OpenScene/" + name).c_str(), openScene, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
