#include <benchmark/benchmark.h>

#include "player/player.hpp"
#include "player/saves.hpp"
#include "scenes/kit/page.hpp"

namespace {

using benchmark::Counter;
using player::Player;

void enterBusiestHunt(Player& player) {
    platform::store().deleteAll();
    player::prepareBusiestHunt();
    player.open("사냥터");
    player.wait(5);
}

void BusiestHuntWithoutDrawing(benchmark::State& state) {
    Player player;
    enterBusiestHunt(player);
    for ([[maybe_unused]] auto _ : state) player.wait(1);
    state.counters["times_real_time"] = Counter(static_cast<double>(state.iterations()), Counter::kIsRate);
}
BENCHMARK(BusiestHuntWithoutDrawing)->Unit(benchmark::kMicrosecond);

void drawFrames(benchmark::State& state, Player& player) {
    const auto frame = [&player] {
        player.frames(1);
        benchmark::DoNotOptimize(player.renderer().draw(player.scene()).row(0));
    };
    for (int warmUp = 0; warmUp < 60; ++warmUp) frame();
    for ([[maybe_unused]] auto _ : state) frame();
}

void DrawBackdropOnly(benchmark::State& state) {
    Player player;
    player.engine.addScene("backdrop", [](Scene& scene) { kit::backdrop(scene, "backdrops/fever"); });
    player.open("backdrop");
    drawFrames(state, player);
}
BENCHMARK(DrawBackdropOnly)->Unit(benchmark::kMicrosecond);

void DrawBusiestHunt(benchmark::State& state) {
    Player player;
    enterBusiestHunt(player);
    drawFrames(state, player);
}
BENCHMARK(DrawBusiestHunt)->Unit(benchmark::kMicrosecond);

void DrawLowPower(benchmark::State& state) {
    Player player;
    enterBusiestHunt(player);
    player.press("사냥최적화.최적화켜기");
    drawFrames(state, player);
}
BENCHMARK(DrawLowPower)->Unit(benchmark::kMicrosecond);

/// From the request to the first picture, with nothing rasterised beforehand.
void openScene(benchmark::State& state, const std::string& name) {
    for ([[maybe_unused]] auto _ : state) {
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
