/*
 * Feeds a frame clock invented time points, so nothing waits: a gap of 500 ms owes 30 frames, an
 * hour just one.
 */
#include "host/frame_clock.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(FrameClock, CatchesUpOnShortGapsAndDropsLongOnes) {
    const host::FrameClock::Clock::time_point start;
    host::FrameClock clock(start);
    EXPECT_EQ(clock.framesDue(start), 1);
    EXPECT_EQ(clock.framesDue(start + 5ms), 0);
    EXPECT_EQ(clock.framesDue(start + 505ms), 30);
    EXPECT_GT(clock.nextFrame(), start + 505ms);
    EXPECT_EQ(clock.framesDue(start + 1h), 1);
}

}  // namespace
