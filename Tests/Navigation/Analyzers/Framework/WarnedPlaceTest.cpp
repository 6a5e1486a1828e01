/*
 * Gives a CWarnedPlace one sighting after another and checks which of them it answers with a
 * warning. The answer depends on the sightings before, so a case keeps one object through its
 * steps and the next case starts with a new one.
 */
#include "Navigation/Source/Analyzers/Framework/CWarnedPlace.h"

#include <gtest/gtest.h>

#include <vector>

// Which sightings of a camera or crossing ahead are warned of: once an approach, again on the next.
namespace
{
const Library::LONGPOSITION kA(742790, 4373960);
const Library::LONGPOSITION kB(742800, 4373970);
const Library::LONGPOSITION kNone;

TEST(WarnedPlaceTest, APlaceIsWarnedOfOnceAnApproach)
{
    struct Sighting
    {
        Library::LONGPOSITION at;
        double distance;
        bool warned;
    };
    // A gap alone starts no new approach: 540 after 600 stays silent across it, while 450 after 20
    // is warned of again. Another place between does: kA at 280 is warned of after kB.
    const struct
    {
        const char* what;
        std::vector<Sighting> sightings;
    } cases[] = {
        {"none found", {{kNone, 0.0, false}}},
        {"nearer and nearer", {{kA, 600.0, true}, {kA, 400.0, false}, {kA, 30.0, false}}},
        {"missed once and found again", {{kA, 600.0, true}, {kNone, 0.0, false}, {kA, 540.0, false}}},
        {"found a little farther", {{kA, 600.0, true}, {kA, 580.0, false}, {kA, 620.0, false}}},
        {"passed, none, met again", {{kA, 600.0, true}, {kA, 20.0, false}, {kNone, 0.0, false}, {kA, 450.0, true}}},
        {"passed, another, met again", {{kA, 600.0, true}, {kB, 300.0, true}, {kA, 280.0, true}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Navigation::CWarnedPlace warned;
        for (size_t i = 0; i < c.sightings.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(warned.Warn(c.sightings[i].at, c.sightings[i].distance), c.sightings[i].warned);
        }
    }
}
}  // namespace
