// The fade of a label part frame by frame: hidden for 0.2 s, a ramp of 0.25 s, and the same backwards once it stops
// being placed.
#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
constexpr float kStep = 0.05f;

TEST(CollectionAlphaTest, OpacitiesOfAPartPlacedThenDropped)
{
    const struct
    {
        const char* name;
        uint32_t placedFrames;  // placed from frame 0 on, for this many frames
        uint32_t firstChecked;
        std::vector<int> opacities;
    } cases[] = {
        {"placed from frame 0", 100, 0, {0, 0, 0, 0, 50, 102, 153, 204, 255, 255}},
        {"dropped after a long time", 100, 100, {255, 255, 255, 255, 254, 203, 152, 101, 50, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Map::CCollectionAlpha alpha;
        std::vector<int> seen;
        for (uint32_t frame = 0; frame < c.firstChecked + c.opacities.size(); ++frame)
        {
            const int opacity = alpha.Advance(frame, kStep, frame < c.placedFrames);
            if (frame >= c.firstChecked)
                seen.push_back(opacity);
        }
        EXPECT_EQ(seen, c.opacities);
    }
}

TEST(CollectionAlphaTest, ASecondCallInTheSameFrameChangesNothing)
{
    Map::CCollectionAlpha alpha;
    for (uint32_t frame = 0; frame < 6; ++frame)
        alpha.Advance(frame, kStep, true);
    const int once = alpha.Advance(6, kStep, true);
    EXPECT_EQ(alpha.Advance(6, kStep, false), once);
    EXPECT_EQ(alpha.Advance(6, kStep, true), once);
    EXPECT_EQ(once, 153);
}

// A part gone for a few frames returns at once at full opacity: it loses one frame, then rises again.
TEST(CollectionAlphaTest, APartBackAfterAShortGapReturnsOpaque)
{
    Map::CCollectionAlpha alpha;
    uint32_t frame = 0;
    for (; frame < 40; ++frame)
        alpha.Advance(frame, kStep, true);
    for (; frame < 43; ++frame)
        alpha.Advance(frame, kStep, false);
    EXPECT_EQ(alpha.Advance(frame++, kStep, true), 255);
    EXPECT_EQ(alpha.Advance(frame++, kStep, true), 255);
}
}  // namespace
