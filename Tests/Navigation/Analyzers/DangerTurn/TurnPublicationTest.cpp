/*
 * Feeds sequences of search results to a CTurnPublication and checks after each one whether it is
 * to be published and whether the sound is asked for. The two answers are separate: the same turn
 * coming nearer is published in silence. Both depend on the results received before, so each case
 * runs its steps in order on an object of its own.
 */
#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnAnalyzer.h"

#include <gtest/gtest.h>

#include <vector>

// Which results of the search the analyzer publishes and which it asks the warning sound for.
namespace
{
using Navigation::CTurnInfo;
using Navigation::CTurnPublication;

const Library::LONGPOSITION kA(742790, 4373960);
const Library::LONGPOSITION kB(742800, 4373970);

// A merged turn gets distance 0 whatever is passed for it.
CTurnInfo Turn(Library::LONGPOSITION at, double distance, bool merged = false)
{
    return CTurnInfo(at, CTurnInfo::Right, 65.0f, 40.0f, 35.0f, Library::SpeedT<double>(9.5), 2, merged,
                     merged ? 0.0 : distance, {at});
}

TEST(TurnPublicationTest, AChangedTurnIsPublishedAndEachPlaceWarnedOfOnce)
{
    struct Step
    {
        CTurnInfo turn;
        bool publish;
        bool sound;
    };
    // After one empty result, 90 following 100 is still the same approach and stays silent, while
    // 300 following 20 is a new one and sounds. A turn at kB with the values of the last one at kA
    // is not even published: the place alone makes no change.
    const struct
    {
        const char* what;
        std::vector<Step> steps;
    } cases[] = {
        {"nothing at first", {{CTurnInfo(), false, false}}},
        {"the same turn again", {{Turn(kA, 100.0), true, true}, {Turn(kA, 100.0), false, false}}},
        {"the same turn nearer", {{Turn(kA, 100.0), true, true}, {Turn(kA, 90.0), true, false}}},
        {"equal values elsewhere", {{Turn(kA, 100.0), true, true}, {Turn(kB, 100.0), false, false}}},
        {"a turn at another place", {{Turn(kA, 100.0), true, true}, {Turn(kB, 90.0), true, true}}},
        {"into the turn and on",
         {{Turn(kA, 100.0), true, true}, {Turn(kA, 0.0, true), true, false}, {Turn(kA, 80.0), true, false}}},
        {"already in the turn", {{Turn(kA, 0.0, true), true, false}, {Turn(kA, 80.0), true, false}}},
        {"missed once and found again",
         {{Turn(kA, 100.0), true, true}, {CTurnInfo(), true, false}, {Turn(kA, 90.0), true, false}}},
        {"another turn between",
         {{Turn(kA, 100.0), true, true}, {Turn(kB, 90.0), true, true}, {Turn(kA, 80.0), true, true}}},
        {"passed, none, met again",
         {{Turn(kA, 100.0), true, true},
          {Turn(kA, 20.0), true, false},
          {CTurnInfo(), true, false},
          {Turn(kA, 300.0), true, true}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTurnPublication publication;
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            SCOPED_TRACE(i);
            // Called once a step, since a repeated call counts as a further result and would get
            // another answer.
            const CTurnPublication::Decision decision = publication.Receive(c.steps[i].turn);
            EXPECT_EQ(decision.publish, c.steps[i].publish);
            EXPECT_EQ(decision.sound, c.steps[i].sound);
        }
    }
}
}  // namespace
