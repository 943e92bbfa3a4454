/*
 * Plays whole random games one after another until enough inputs are made. The seed of a game also
 * settles its save and the scene it starts with.
 */
#include <iostream>

#include "host/command_line.hpp"
#include "monkey/monkey.hpp"

namespace {

constexpr int kInputsAVisit = 100;

/// One game visits every scene once. Returns the inputs made.
long playOneGame(std::uint64_t seed) {
    constexpr const char* kSaveNames[]{"fresh", "late", "nonsense"};
    // Serves as index and as enum value alike, so kSaveNames must keep the order of monkey::Save:
    // seed 4 gives 1, late.
    const auto save = static_cast<int>(seed % 3);
    monkey::Monkey monkey(seed, static_cast<monkey::Save>(save));
    std::cout << "seed " << seed << ", " << kSaveNames[save] << " save" << std::endl;
    const std::vector<std::string> scenes = monkey.scenes();
    // The seed only shifts the start: with 5 scenes, seed 7 begins at index 2 and wraps round to
    // visit each once.
    for (std::size_t visit = 0; visit < scenes.size(); ++visit)
        monkey.visit(scenes[(seed + visit) % scenes.size()], kInputsAVisit);
    return static_cast<long>(scenes.size()) * kInputsAVisit;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long inputs = 10'000;
    CLI::App command("Plays at random through every scene, from fresh, late and nonsense saves in turn", "monkey");
    command.add_option("--seed", seed, "Seed of the first game; each further game takes the next");
    command.add_option("--inputs", inputs, "Go on until at least this many inputs are made");
    return host::runProgram(command, argc, argv, [&] {
        // Checked between games only, so the last game is played out and the total may exceed the
        // request.
        long made = 0;
        while (made < inputs) made += playOneGame(seed++);
        std::cout << made << " inputs, nothing broken\n";
        return true;
    });
}
