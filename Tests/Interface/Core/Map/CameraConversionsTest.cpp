#include "Core/Map/Camera/CameraConversions.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using Morva::Map::AnimationProperties;
using Morva::Map::AnimationValue;
using Morva::Map::AnimationValueType;
using Morva::Map::BatchAnimation;
using Morva::Map::Camera;
using Morva::Position::GeoCoordinates;
using Curve = AnimationProperties::AnimationCurve;
using EngineCurve = Map::AnimationProperties::Curve;
using EngineKind = Map::AnimationValueType;

constexpr float kSinglePrecision = 1e-6f;

// Tilts are limited to the engine's range; the way back is not.
TEST(CameraConversionsTest, TiltsAreLimitedToTheEnginesRange)
{
    const struct
    {
        float degrees;
        float limited;
    } cases[] = {
        {120.0f, 0.0f}, {90.0f, 0.0f}, {45.0f, -0.785398f}, {0.0f, -1.570796f}, {-10.0f, -1.570796f},
    };
    for (const auto& tilt : cases)
    {
        SCOPED_TRACE(tilt.degrees);
        EXPECT_NEAR(Morva::Map::EngineTilt(tilt.degrees), tilt.limited, kSinglePrecision);
    }
    EXPECT_NEAR(Morva::Map::PublicTilt(0.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Morva::Map::PublicTilt(-1.570796f), 0.0f, 1e-4f);
    // No normalisation: 450 degrees are 5 pi / 2.
    EXPECT_NEAR(Morva::Map::Radians(450.0f), 7.853980f, kSinglePrecision);
}

// Numbers outside the tables become 0 both ways; those inside are kept.
TEST(CameraConversionsTest, EnumerationsOutsideTheirTablesBecomeZero)
{
    EXPECT_EQ(Morva::Map::EngineMovementMode(static_cast<Camera::MovementMode>(5)), Map::CameraMovementMode::Free);
    EXPECT_EQ(Morva::Map::EngineMovementMode(Camera::MovementMode::FollowPositionWithAutozoom),
              Map::CameraMovementMode::FollowPositionWithAutozoom);
    EXPECT_EQ(Morva::Map::EngineRotationMode(static_cast<Camera::RotationMode>(4)), Map::CameraRotationMode::Free);
    EXPECT_EQ(Morva::Map::EngineRotationMode(static_cast<Camera::RotationMode>(-1)), Map::CameraRotationMode::Free);
    EXPECT_EQ(Morva::Map::PublicRotationMode(Map::CameraRotationMode::Vehicle), Camera::RotationMode::Vehicle);
    EXPECT_EQ(Morva::Map::PublicMovementMode(static_cast<Map::CameraMovementMode>(3)), Camera::MovementMode::Free);
    EXPECT_EQ(Morva::Map::EngineAnimation({static_cast<Curve>(7), 300}).m_eCurve, EngineCurve::Linear);
    const Map::AnimationProperties bounce = Morva::Map::EngineAnimation({Curve::Bounce, 300});
    EXPECT_EQ(bounce.m_eCurve, EngineCurve::Bounce);
    EXPECT_EQ(bounce.m_dwDuration, 300u);
    EXPECT_FALSE(bounce.m_bKeepEndTime);
}

// Degrees become 1e-5 degree; NaN, an infinity or a coordinate off the globe becomes the invalid position, and an
// invalid position the invalid coordinate.
TEST(CameraConversionsTest, PositionsOffTheGlobeBecomeInvalid)
{
    const Library::DOUBLEPOSITION monaco = Morva::Map::EnginePosition({43.7384, 7.4246});
    EXPECT_DOUBLE_EQ(monaco.lX, 742460.0);
    EXPECT_DOUBLE_EQ(monaco.lY, 4373840.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const GeoCoordinates& bad : {GeoCoordinates(), GeoCoordinates(nan, 7.0), GeoCoordinates(43.0, infinity),
                                      GeoCoordinates(91.0, 7.0), GeoCoordinates(43.0, -180.5)})
    {
        SCOPED_TRACE(testing::Message() << bad.latitude << ", " << bad.longitude);
        EXPECT_EQ(Morva::Map::EnginePosition(bad), Library::DOUBLEPOSITION::Invalid);
    }
    EXPECT_FALSE(Morva::Map::PublicPosition(Library::DOUBLEPOSITION::Invalid).IsValidGeo());
    const GeoCoordinates back = Morva::Map::PublicPosition(monaco);
    EXPECT_DOUBLE_EQ(back.latitude, 43.7384);
    EXPECT_DOUBLE_EQ(back.longitude, 7.4246);
}

// A box's north-west and south-east corners make the rectangle's edges, truncated to 1e-5 degree; a rectangle out
// of order gives the empty box.
TEST(CameraConversionsTest, BoxesAndRectanglesKeepTheirCorners)
{
    const Morva::Position::GeoBoundingBox box({43.751239, 7.409999}, {43.724001, 7.439999});
    const Library::LONGRECT rect = Morva::TypeLinkerTempl<Morva::Position::GeoBoundingBox, Library::LONGRECT>{}(box);
    EXPECT_EQ(rect, Library::LONGRECT(740999, 4375123, 743999, 4372400));
    const Morva::TypeLinkerTempl<Library::LONGRECT, Morva::Position::GeoBoundingBox> toBox;
    const Morva::Position::GeoBoundingBox back = toBox(rect);
    EXPECT_DOUBLE_EQ(back.topRight.latitude, 43.75123);   // north-east
    EXPECT_DOUBLE_EQ(back.topRight.longitude, 7.43999);
    EXPECT_DOUBLE_EQ(back.bottomLeft.latitude, 43.724);     // south-west
    EXPECT_DOUBLE_EQ(back.bottomLeft.longitude, 7.40999);
    EXPECT_EQ(toBox(Library::LONGRECT()), Morva::Position::GeoBoundingBox());
}

// A batch keeps its order and curve; tilt and screen centre swap their numbers, rotation and tilt become radians (a
// tilt limited as the single setter limits it), zoom levels and centres pass as they are, and kinds outside the
// table are skipped.
TEST(CameraConversionsTest, BatchesBecomeEngineStepsInOrder)
{
    BatchAnimation first(Curve::Decelerate, 800);
    first.values.emplace(AnimationValueType::Tilt, AnimationValue(150.0f));
    first.values.emplace(AnimationValueType::ScreenCenter, AnimationValue(0.5f, 0.7f));
    first.values.emplace(AnimationValueType::Rotation, AnimationValue(180.0f));
    first.values.emplace(AnimationValueType::ZoomLevel, AnimationValue(16.5f));
    first.values.emplace(AnimationValueType::Position, AnimationValue(GeoCoordinates(43.7384, 7.4246)));
    BatchAnimation second(static_cast<Curve>(9), 200);
    second.values.emplace(static_cast<AnimationValueType>(7), AnimationValue(1.0f));

    const std::vector<Map::BatchAnimation> steps = Morva::Map::EngineBatches({first, second});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].m_eCurve, EngineCurve::Decelerate);
    EXPECT_EQ(steps[0].m_dwDuration, 800u);
    ASSERT_EQ(steps[0].m_Values.size(), 5u);
    EXPECT_NEAR(steps[0].m_Values.at(EngineKind::Tilt).m_fValue, 0.0f, kSinglePrecision);
    EXPECT_EQ(steps[0].m_Values.at(EngineKind::ScreenCenter).m_Point, Library::Point2(0.5f, 0.7f));
    EXPECT_NEAR(steps[0].m_Values.at(EngineKind::Rotation).m_fValue, 3.141592f, kSinglePrecision);
    EXPECT_EQ(steps[0].m_Values.at(EngineKind::Zoom).m_fValue, 16.5f);
    EXPECT_EQ(steps[0].m_Values.at(EngineKind::Position).m_Position, Library::DOUBLEPOSITION(742460.0, 4373840.0));
    EXPECT_EQ(steps[1].m_eCurve, EngineCurve::Linear);
    EXPECT_TRUE(steps[1].m_Values.empty());
    EXPECT_TRUE(Morva::Map::EngineBatches({}).empty());
}
}  // namespace
