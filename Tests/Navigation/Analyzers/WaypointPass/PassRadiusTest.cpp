/*
 * Checks the pass radius on its flat ends and its slope: at 65 km/h it is 20 + 15 = 35 m.
 */
#include "Navigation/Source/Analyzers/WaypointPass/CWaypointPassTask.h"

#include <gtest/gtest.h>

namespace
{
TEST(PassRadiusTest, TwentyMetresUpTo50KmhThenOneMetrePerKmhUpTo50Metres)
{
    struct Case
    {
        double kmh;
        double metres;
    };
    const Case cases[] = {{0.0, 20.0}, {40.0, 20.0}, {50.0, 20.0}, {65.0, 35.0}, {80.0, 50.0}, {100.0, 50.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h");
        // The tolerance absorbs the rounding of the division by 3.6.
        EXPECT_NEAR(Navigation::CWaypointPassTask::PassRadius(Library::SpeedT<double>(c.kmh / 3.6)), c.metres, 1e-9);
    }
}
}  // namespace
