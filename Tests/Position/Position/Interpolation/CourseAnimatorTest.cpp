#include "Position/Source/Position/Interpolation/CourseAnimator.h"

#include "Library/Source/Math/Interpolators.h"
#include "Position/Position/Interpolation/States/StateFixtures.h"

#include <gtest/gtest.h>

namespace
{
using Library::Timestamp::Runtime_t;
using Position::InterpolationState::CourseAnimator;
using StateFixtures::At;

// The vehicle interpolator's span: a turn lasts at most 250 ms before and 250 ms after the target's moment.
constexpr int32_t kSpan = 500;

TEST(CourseAnimator, TurnsTheShorterWayThroughNorthAndStaysInRange)
{
    struct Case
    {
        double from;
        double to;
        int t;
        float course;
    };
    // Linear turns of 20 degrees over 250 ms, started at 0.
    const Case cases[] = {
        {350.0, 10.0, 0, 350.0f}, {350.0, 10.0, 50, 354.0f},  {350.0, 10.0, 125, 0.0f},
        {350.0, 10.0, 200, 6.0f}, {350.0, 10.0, 250, 10.0f},  {350.0, 10.0, 900, 10.0f},
        {10.0, 350.0, 125, 0.0f}, {10.0, 350.0, 200, 354.0f}, {10.0, 350.0, 300, 350.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " at " << c.t);
        CourseAnimator course(c.from, kSpan, nullptr);
        course.SetupAnimation(At(0), c.from, At(1000), c.to, At(0));
        const float read = course.GetCourse(At(c.t));
        EXPECT_NEAR(read, c.course, 1e-4);
        EXPECT_GE(read, 0.0f);
        EXPECT_LT(read, 360.0f);
    }
}

TEST(CourseAnimator, TurnLastsAtMostHalfTheSpanEachSideOfItsMoment)
{
    CourseAnimator course(0.0, kSpan, nullptr);
    struct Case
    {
        int a;
        int b;
        int now;
        int32_t duration;
    };
    const Case cases[] = {
        {0, 1000, 0, 250},     // all after the moment, cut at half the span
        {1000, 1100, 0, 350},  // 250 before the moment and the 100 up to the target
        {100, 180, 0, 180},    // 100 before, 80 after
        {0, -100, 0, -100},    // the target is already reached
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(course.CalcDuration(At(c.a), At(c.b), At(c.now)), c.duration);
    }

    // A moment 1000 ms ahead: the turn starts 250 ms before it and ends with the target at 1100.
    course.SetupAnimation(At(1000), 0.0, At(1100), 70.0, At(0));
    EXPECT_FLOAT_EQ(course.GetCourse(At(700)), 0.0f);
    EXPECT_FALSE(course.IsDead(At(700)));
    EXPECT_NEAR(course.GetCourse(At(925)), 35.0f, 1e-4);
    EXPECT_FLOAT_EQ(course.GetCourse(At(1100)), 70.0f);
    EXPECT_TRUE(course.IsDead(At(1100)));
}

TEST(CourseAnimator, JumpsWhenTheTargetIsReachedBeforeTheTurnStarts)
{
    CourseAnimator course(0.0, kSpan, nullptr);
    course.SetupAnimation(At(0), 0.0, At(-100), 90.0, At(0));
    EXPECT_FLOAT_EQ(course.GetCourse(At(0)), 90.0f);
    EXPECT_TRUE(course.IsDead(At(0)));
}

TEST(CourseAnimator, AMomentAlreadyPastSetsTheFromCourse)
{
    CourseAnimator course(0.0, kSpan, nullptr);
    course.SetupAnimation(At(0), 0.0, At(1000), 90.0, At(0));
    course.SetupAnimation(At(90), 200.0, At(500), 10.0, At(100));
    EXPECT_FLOAT_EQ(course.GetCourse(At(150)), 200.0f);
    EXPECT_FLOAT_EQ(course.GetCourse(At(5000)), 200.0f);
    EXPECT_TRUE(course.IsDead(At(150)));
}

// cos((x + 1) π) / 2 + 1/2: slow at both ends, half way at half the time.
TEST(CourseAnimator, EasedTurnGoldenFigures)
{
    const Library::AccelerateDecelerateInterpolator ease;
    CourseAnimator course(0.0, kSpan, &ease);
    course.SetupAnimation(At(0), 0.0, At(1000), 90.0, At(0));
    EXPECT_NEAR(course.GetCourse(At(50)), 90.0 * 0.0954915, 1e-3);
    EXPECT_NEAR(course.GetCourse(At(125)), 45.0, 1e-3);
    EXPECT_NEAR(course.GetCourse(At(200)), 90.0 * 0.9045085, 1e-3);
    EXPECT_FLOAT_EQ(course.GetCourse(At(250)), 90.0f);
}

TEST(CourseAnimator, KeepsTheTargetUntilResetOrANewTurn)
{
    CourseAnimator course(350.0, kSpan, nullptr);
    course.SetupAnimation(At(0), 350.0, At(1000), 10.0, At(0));
    EXPECT_FLOAT_EQ(course.GetCourse(At(300)), 10.0f);
    EXPECT_FLOAT_EQ(course.GetCourse(At(100000)), 10.0f);

    course.SetupAnimation(At(0), 350.0, At(1000), 10.0, At(0));
    course.Reset(At(125));  // mid-turn: the course reached then stays
    EXPECT_NEAR(course.GetCourse(At(100000)), 0.0f, 1e-4);
    EXPECT_TRUE(course.IsDead(At(0)));

    course.ResetCourse(123.0);
    EXPECT_FLOAT_EQ(course.GetCourse(At(0)), 123.0f);
}

TEST(CourseAnimator, CoursesOutsideTheCircleAreBroughtIntoIt)
{
    const double courses[] = {-1e-9, -90.0, 360.0, 725.0, -720.0};
    const float expected[] = {0.0f, 270.0f, 0.0f, 5.0f, 0.0f};
    for (size_t i = 0; i < std::size(courses); ++i)
    {
        SCOPED_TRACE(courses[i]);
        CourseAnimator course(courses[i], 300, nullptr);
        EXPECT_FLOAT_EQ(course.GetCourse(At(0)), expected[i]);
    }
}
}  // namespace
