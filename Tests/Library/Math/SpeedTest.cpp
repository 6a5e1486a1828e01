#include "Library/Source/Math/Speed.h"

#include <gtest/gtest.h>

namespace
{
TEST(SpeedTest, SpeedsAreHeldInMetresPerSecondWhateverUnitTheyComeIn)
{
    const Library::SpeedT<double> fromKilometres = units::velocity::kilometers_per_hour_t(36.0);
    EXPECT_DOUBLE_EQ(fromKilometres.value(), 10.0);
    const Library::SpeedT<double> fromMiles = units::velocity::miles_per_hour_t(1.0);
    EXPECT_NEAR(fromMiles.value(), 0.44704, 1e-9);
    EXPECT_DOUBLE_EQ(units::velocity::kilometers_per_hour_t(Library::SpeedT<double>(25.0)).value(), 90.0);
}
}  // namespace
