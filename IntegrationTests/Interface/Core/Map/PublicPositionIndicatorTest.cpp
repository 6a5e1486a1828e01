// The position indicator of a public map view over the engine view's: settings read back in the order they were
// made, colours packed red first, and enumerations outside their tables refused before anything is queued.
#include "Interface/Core/Map/PublicMapViewFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace
{
using Morva::Map::EPositionIndicatorRotation;
using Morva::Map::EPositionIndicatorType;

// Drives the position indicator through the public view alone, reading each setting back right
// after the setters with no frame advanced in between. One test covers accepted values and the
// packed form of a colour, the other covers refused enumeration values and the state they leave
// behind. Both fetch the indicator anew from the fixture's view on every call.
class PublicPositionIndicatorTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    Morva::Map::PositionIndicator& Indicator() const { return *m_pView->GetPositionIndicator(); }
};

TEST_F(PublicPositionIndicatorTest, SettingsReadBackInCallOrder)
{
    Indicator().SetAccuracyIndicatorColor({255, 0, 0, 128});
    Indicator().SetAccuracyIndicatorVisible(false);
    Indicator().SetVisible(false);
    Indicator().SetIndicatorType(EPositionIndicatorType::RawGPS);
    Indicator().SetIndicatorRotation(EPositionIndicatorRotation::Attitude);
    EXPECT_EQ(Indicator().GetAccuracyIndicatorColor(), (Morva::Color{255, 0, 0, 128}));
    // Red fills the lowest byte and alpha the highest: 255 + 128 * 16777216 = 2147483903.
    EXPECT_EQ(Morva::PackedColor(Indicator().GetAccuracyIndicatorColor()), 2147483903u);
    EXPECT_FALSE(Indicator().GetAccuracyIndicatorVisible());
    EXPECT_FALSE(Indicator().GetVisible());
    EXPECT_EQ(Indicator().GetIndicatorType(), EPositionIndicatorType::RawGPS);
    EXPECT_EQ(Indicator().GetIndicatorRotation(), EPositionIndicatorRotation::Attitude);
    // Turned on again so that both values of the flag are seen to read back.
    Indicator().SetVisible(true);
    EXPECT_TRUE(Indicator().GetVisible());
}

// A refused setter changes nothing.
TEST_F(PublicPositionIndicatorTest, UnknownKindsAreRefusedAtOnce)
{
    // Set before the refusals, so the check at the end has a known value to compare with.
    Indicator().SetIndicatorType(EPositionIndicatorType::RawGPS);
    const struct
    {
        std::function<void()> call;
        std::string message;
    } refusals[] = {
        {[&] { Indicator().SetIndicatorType(static_cast<EPositionIndicatorType>(2)); },
         "Unknown Morva::Map::EPositionIndicatorType value"},
        {[&] { Indicator().SetIndicatorRotation(static_cast<EPositionIndicatorRotation>(-1)); },
         "Unknown Morva::Map::EPositionIndicatorRotation value"},
    };
    for (const auto& refusal : refusals)
    {
        SCOPED_TRACE(refusal.message);
        try
        {
            refusal.call();
            // Reached only when the call did not throw; it records a failure without throwing, so
            // the next refusal is still tried.
            ADD_FAILURE() << "not refused";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_EQ(error.what(), refusal.message);
        }
    }
    EXPECT_EQ(Indicator().GetIndicatorType(), EPositionIndicatorType::RawGPS);
    // No accepted call set the rotation in this test, so this is the value the view started with.
    EXPECT_EQ(Indicator().GetIndicatorRotation(), EPositionIndicatorRotation::MapMatched);
}
}  // namespace
