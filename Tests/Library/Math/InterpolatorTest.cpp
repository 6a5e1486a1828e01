/*
 * Checks easing curves that map progress from 0 to 1 to an animation value. One table runs each
 * curve through the common base class and looks at both ends. The other tests look at points in
 * between, where a curve leaves the unit range or passes from one arc to the next.
 */
#include "Library/Source/Math/Interpolators.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Library::AccelerateDecelerateInterpolator;
using Library::AccelerateInterpolator;
using Library::AnticipateInterpolator;
using Library::AnticipateOvershootInterpolator;
using Library::BounceInterpolator;
using Library::CBaseInterpolator;
using Library::CycleInterpolator;
using Library::DecelerateInterpolator;
using Library::LinearInterpolator;
using Library::OvershootInterpolator;

TEST(Interpolators, StartAtZeroAndEndAtOne)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<CBaseInterpolator> curve;
        // A field of its own because the cycle curve returns to 0 after its two whole cycles,
        // while the others finish at 1.
        float atEnd;
    };
    const std::vector<Case> cases = {
        {"linear", std::make_shared<LinearInterpolator>(), 1.0f},
        {"accelerate-decelerate", std::make_shared<AccelerateDecelerateInterpolator>(), 1.0f},
        {"overshoot", std::make_shared<OvershootInterpolator>(2.0f), 1.0f},
        {"cycle", std::make_shared<CycleInterpolator>(2.0f), 0.0f},
        {"accelerate", std::make_shared<AccelerateInterpolator>(1.0f), 1.0f},
        {"decelerate", std::make_shared<DecelerateInterpolator>(1.0f), 1.0f},
        {"anticipate", std::make_shared<AnticipateInterpolator>(2.0f), 1.0f},
        {"anticipate-overshoot", std::make_shared<AnticipateOvershootInterpolator>(2.0f, 1.5f), 1.0f},
        {"bounce", std::make_shared<BounceInterpolator>(), 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve->GetInterpolation(0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(c.curve->GetInterpolation(1.0f), c.atEnd, 1e-4f);
    }
}

TEST(Interpolators, OvershootAndAnticipateLeaveTheUnitRange)
{
    EXPECT_GT(OvershootInterpolator(2.0f).GetInterpolation(0.8f), 1.0f);
    EXPECT_LT(AnticipateInterpolator(2.0f).GetInterpolation(0.1f), 0.0f);
    // With factor 1 both curves are squares, mirrored: 1 - (1 - 0.5)^2 = 0.75 here and 0.5^2 =
    // 0.25 below.
    EXPECT_NEAR(DecelerateInterpolator(1.0f).GetInterpolation(0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(AccelerateInterpolator(1.0f).GetInterpolation(0.5f), 0.25f, 1e-6f);
}

TEST(Interpolators, BounceSwitchesArcsAtThresholds)
{
    const BounceInterpolator bounce;
    // Both arcs are about 1 where the first ends.
    EXPECT_NEAR(bounce.GetInterpolation(0.31488f), 1.0f, 1e-3f);
    // A sample this close to the last one must give nearly the same value, or the animation would
    // jump between arcs.
    EXPECT_NEAR(bounce.GetInterpolation(0.31489f), 1.0f, 1e-3f);
    // The second arc dips to 0.7 at its centre (s = 0.54719, t = 0.54719 / 1.1226).
    EXPECT_NEAR(bounce.GetInterpolation(0.54719f / 1.1226f), 0.7f, 1e-5f);
    // At t = 0.75 the scaled time is 0.84195, which is 0.01065 short of this arc's centre, so the
    // value is about 0.9009.
    EXPECT_NEAR(bounce.GetInterpolation(0.75f), 8.0f * (0.75f * 1.1226f - 0.8526f) * (0.75f * 1.1226f - 0.8526f) + 0.9f,
                1e-6f);
}
