/*
 * Holds the asset folder and the source code against each other, then checks the content of the
 * assets themselves. The names come from scanning the source for string literals and from counting
 * through each series; one test goes from names to files, another from files back to names. The
 * art is searched as plain SVG text for features that would not be drawn. The sounds are reduced
 * to a few levels per file, and those are compared with fixed limits and between music and
 * effects.
 */
#include "host/assets.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "host/rasterise.hpp"
#include "scenes/kit/art.hpp"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

/// Every text in the game's source that begins with the name of an asset folder, but for the stems of series.
std::set<std::string> namedAssets() {
    // Each opening includes the quote mark, so a folder name in the middle of a longer literal
    // does not match.
    std::vector<std::string> openings{"\"sounds/"};
    for (const auto& folder : fs::directory_iterator(host::assetFolder() / "art"))
        openings.push_back('"' + folder.path().filename().string() + '/');

    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(host::assetFolder() / "../src")) {
        const std::string source = entry.is_regular_file() ? contents(entry) : "";
        for (const std::string& opening : openings) {
            for (auto at = source.find(opening); at != std::string::npos; at = source.find(opening, at + 1)) {
                // The name runs from behind the opening quote to the next quote: "icons/gold" in
                // the source gives icons/gold.
                const std::string name = source.substr(at + 1, source.find('"', at + 1) - at - 1);
                // Literals with a dot or a brace, and those that end in an underscore or a slash,
                // are not whole asset names. The members of a series are added by the tests
                // instead.
                if (name.find_first_of(".{") == std::string::npos && !name.ends_with('_') && !name.ends_with('/'))
                    names.insert(name);
            }
        }
    }
    return names;
}

TEST(Assets, AllThatTheCodeNamesExistAndDrawSomething) {
    std::set<std::string> names = namedAssets();
    // Two known names prove that the scan found both art and sounds; with an empty set the loop
    // below would have nothing to check.
    ASSERT_TRUE(names.contains("icons/gold") && names.contains("sounds/hit"));
    for (const kit::art::Series& series : kit::art::kAllSeries) {
        for (int number = series.first; number <= series.last; ++number) names.insert(series(number));
    }
    for (const std::string& name : names) {
        if (name.starts_with("sounds/")) {
            EXPECT_NO_THROW(host::soundFile(name));
        } else {
            // A picture can load and still be blank, so its inked part must be more than 2 wide
            // when drawn at 64 by 64.
            EXPECT_NO_THROW(EXPECT_GT(host::rasterise(name, 64, 64).inked().w, 2) << name) << name;
        }
    }
}

TEST(Assets, EveryAssetIsUsedByTheCode) {
    std::set<std::string> names = namedAssets();
    for (const kit::art::Series& series : kit::art::kAllSeries) {
        for (int number = series.first; number <= series.last; ++number) names.insert(series(number));
    }
    for (const auto& entry : fs::recursive_directory_iterator(host::assetFolder())) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), host::assetFolder()).replace_extension().generic_string();
        // The code names a picture without the art folder but a sound with its folder, so
        // art/icons/gold.svg becomes icons/gold while sounds/hit.wav becomes sounds/hit.
        if (name.starts_with("art/")) name.erase(0, 4);
        EXPECT_TRUE(names.contains(name)) << name << " is drawn or recorded but nothing shows or plays it";
    }
}

TEST(Assets, AMissingAssetIsAnErrorThatNamesItsFile) {
    const std::pair<std::function<void()>, const char*> cases[]{
        {[] { host::rasterise("icons/nothing", 10, 10); }, "art/icons/nothing.svg"},
        {[] { host::soundFile("sounds/nothing"); }, "sounds/nothing.wav"},
    };
    for (const auto& [load, file] : cases) {
        try {
            load();
            // Reached when the load returns without throwing, which is a failure too.
            ADD_FAILURE() << file;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::strstr(error.what(), file), nullptr) << error.what();
        }
    }
}

/// Whether the picture has a colour with an alpha, as #RGBA or #RRGGBBAA, which the rasteriser misreads.
bool hasColourWithAlpha(const std::string& svg) {
    for (auto at = svg.find("\"#"); at != std::string::npos; at = svg.find("\"#", at + 1)) {
        ++at;  // a colour opens the attribute; a reference to an id such as url(#fade) does not
        std::size_t digits = 0;
        // The cast is needed because isxdigit is undefined for negative values, which a plain char
        // may hold in non-ASCII text.
        while (at + 1 + digits < svg.size() && std::isxdigit(static_cast<unsigned char>(svg[at + 1 + digits])))
            ++digits;
        // #1E1B2E80 has 8 digits before the closing quote and counts; #1E1B2E has 6 and does not.
        // If the digits run to the end of the text, the index equals size(), where a const string
        // yields a null character.
        if ((digits == 4 || digits == 8) && svg[at + 1 + digits] == '"') return true;
    }
    return false;
}

TEST(Assets, TheArtIsSmallAndUsesNothingThatTheRasteriserDrops) {
    // Tries the helper on one picture of each sort first, since a helper that found nothing would
    // let all the art pass.
    ASSERT_TRUE(hasColourWithAlpha(R"svg(<path fill="#1E1B2E80"/>)svg"));
    ASSERT_FALSE(hasColourWithAlpha(R"svg(<path fill="#1E1B2E" stroke="url(#fade)"/>)svg"));
    std::size_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(host::assetFolder() / "art")) {
        const std::string svg = entry.is_regular_file() ? contents(entry) : "";
        bytes += svg.size();
        for (const char* dropped : {"<text", "<use", "<pattern", "<clipPath", "<mask", "<filter", "rgba("}) {
            EXPECT_EQ(svg.find(dropped), std::string::npos) << entry.path() << dropped;
        }
        EXPECT_FALSE(hasColourWithAlpha(svg)) << entry.path();
    }
    EXPECT_LT(bytes, 3'000'000);
}

// Amplitudes and steps on a scale where full deflection is 1.
struct Levels {
    double peak = 0, rms = 0;
    double ends = 0;       ///< the larger of the first and the last sample
    double seam = 0;       ///< the step from the last sample back to the first, where a loop starts again
    double steepStep = 0;  ///< the 99th percentile of the steps between samples
};

// Takes the file as 16-bit samples behind a 44-byte header. It needs at least two samples, because
// the first, the last and one step are read without a check.
Levels measure(const fs::path& file) {
    constexpr std::size_t kHeader = 44;
    const std::string bytes = contents(file);
    std::vector<double> samples((bytes.size() - kHeader) / 2);
    for (std::size_t at = 0; double& sample : samples) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + kHeader + 2 * at++, 2);
        sample = value / 32768.0;
    }
    Levels levels;
    levels.ends = std::max(std::abs(samples.front()), std::abs(samples.back()));
    levels.seam = std::abs(samples.front() - samples.back());
    std::vector<double> steps;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        levels.peak = std::max(levels.peak, std::abs(samples[at]));
        // Sums the squares already divided by the count, so that the root below gives the root
        // mean square.
        levels.rms += samples[at] * samples[at] / static_cast<double>(samples.size());
        if (at > 0) steps.push_back(std::abs(samples[at] - samples[at - 1]));
    }
    levels.rms = std::sqrt(levels.rms);
    // Of 1000 steps this is index 990. nth_element puts there the value that a full sort would,
    // which is all that is read.
    const auto percentile = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::ranges::nth_element(steps, percentile);
    levels.steepStep = *percentile;
    return levels;
}

TEST(Assets, SoundsDoNotClipOrClickAndTheMusicLiesBelowTheEffects) {
    // The starting values lie at the far ends of the scale, so the first file of each kind
    // replaces them.
    double loudestMusic = 0, softestEffect = 1;
    for (const auto& entry : fs::directory_iterator(host::assetFolder() / "sounds")) {
        const Levels levels = measure(entry);
        EXPECT_LT(levels.peak, 0.71) << entry.path();  // -3 dB
        if (entry.path().stem().string().starts_with("music")) {
            // A loop comes round again no more steeply than its own waves move.
            EXPECT_LT(levels.seam, levels.steepStep) << entry.path();
            loudestMusic = std::max(loudestMusic, levels.rms);
        } else {
            // An effect starts and stops in silence.
            EXPECT_LT(levels.ends, 0.01) << entry.path();
            softestEffect = std::min(softestEffect, levels.rms);
        }
    }
    // Shows that music was measured at all; a value still at 0 would pass the next check by
    // itself.
    EXPECT_GT(loudestMusic, 0.01);
    EXPECT_LT(loudestMusic, softestEffect / 2);  // 6 dB
}

}  // namespace
