// The map view's position indicator over the engine's: the public type counts the other way round from the engine's,
// the rotation the same way, values outside the tables change nothing, colours cross as bytes (nil as no colour,
// which gives the skin's back), and once the map view is released the indicator answers nothing.
#import "Interface/ObjC/MapView/MVMapViewFixture.h"

#import "ObjC/MapView/MVMapView+Skins.h"

namespace
{
using Morva::Map::EPositionIndicatorRotation;
using Morva::Map::EPositionIndicatorType;

class MVMapViewPositionIndicatorTest : public InterfaceTest::MVMapViewFixture
{
protected:
    void SetUp() override
    {
        MVMapViewFixture::SetUp();
        if (!HasFatalFailure())
            m_view = MakeView([[MVMapView alloc] initWithFrame:kFrame]);
    }

    // The engine's indicator, as the Morva:: view reads it on the engine's thread.
    Morva::Map::PositionIndicator& Engine() const { return *[m_view mapView]->GetPositionIndicator(); }

    MVMapView* m_view = nil;
};

TEST_F(MVMapViewPositionIndicatorTest, SetsTheEnginesIndicator)
{
    MVMapPositionIndicator* const indicator = [m_view positionIndicator];
    ASSERT_NE(nil, indicator);
    EXPECT_EQ([m_view mapView], [indicator sdkMapView]);
    const Morva::Color skins = Engine().GetAccuracyIndicatorColor();
    ASSERT_FALSE(Morva::IsNoColor(skins));

    const struct
    {
        NSInteger set;
        EPositionIndicatorType engine;
        NSInteger read;
    } types[] = {
        {MVPositionIndicatorTypeRaw, EPositionIndicatorType::RawGPS, MVPositionIndicatorTypeRaw},
        {5, EPositionIndicatorType::RawGPS, MVPositionIndicatorTypeRaw},
        {MVPositionIndicatorTypeMapMatched, EPositionIndicatorType::MapMatched, MVPositionIndicatorTypeMapMatched},
        {-1, EPositionIndicatorType::MapMatched, MVPositionIndicatorTypeMapMatched},
    };
    for (const auto& c : types)
    {
        SCOPED_TRACE(testing::Message() << "type " << c.set);
        [indicator setType:c.set];
        EXPECT_EQ(c.engine, Engine().GetIndicatorType());
        EXPECT_EQ(c.read, [indicator type]);
    }

    const struct
    {
        NSInteger set;
        EPositionIndicatorRotation engine;
    } rotations[] = {
        {MVPositionIndicatorRotationModeAttitude, EPositionIndicatorRotation::Attitude},
        {2, EPositionIndicatorRotation::Attitude},
        {MVPositionIndicatorRotationModeMapMatched, EPositionIndicatorRotation::MapMatched},
        {7, EPositionIndicatorRotation::MapMatched},
    };
    for (const auto& c : rotations)
    {
        SCOPED_TRACE(testing::Message() << "rotation " << c.set);
        [indicator setRotationMode:c.set];
        EXPECT_EQ(c.engine, Engine().GetIndicatorRotation());
        EXPECT_EQ(static_cast<NSInteger>(c.engine), [indicator rotationMode]);
    }

    for (const BOOL visible : {NO, YES})
    {
        [indicator setVisible:visible];
        [indicator setAccuracyIndicatorVisible:!visible];
        EXPECT_EQ(static_cast<bool>(visible), Engine().GetVisible());
        EXPECT_EQ(!visible, Engine().GetAccuracyIndicatorVisible());
        EXPECT_EQ(visible, [indicator visible]);
        EXPECT_EQ(!visible, [indicator accuracyIndicatorVisible]);
    }

    [indicator setAccuracyIndicatorColor:[UIColor colorWithRed:1 green:0 blue:0.5 alpha:0.5]];
    EXPECT_EQ((Morva::Color{255, 0, 127, 127}), Engine().GetAccuracyIndicatorColor());
    CGFloat red = 0, green = 0, blue = 0, alpha = 0;
    ASSERT_TRUE([[indicator accuracyIndicatorColor] getRed:&red green:&green blue:&blue alpha:&alpha]);
    EXPECT_DOUBLE_EQ(1.0, red);
    EXPECT_DOUBLE_EQ(0.0, green);
    EXPECT_DOUBLE_EQ(127.0 / 255, blue);
    EXPECT_DOUBLE_EQ(127.0 / 255, alpha);

    // No colour: the skin's comes back, and the getter answers it.
    [indicator setAccuracyIndicatorColor:nil];
    EXPECT_EQ(skins, Engine().GetAccuracyIndicatorColor());
    ASSERT_TRUE([[indicator accuracyIndicatorColor] getRed:&red green:&green blue:&blue alpha:&alpha]);
    EXPECT_DOUBLE_EQ(skins.alpha / 255.0, alpha);
}

// The indicator outlives the map view it was over, and reaches it no more.
TEST_F(MVMapViewPositionIndicatorTest, AnswersNothingOnceTheMapViewIsReleased)
{
    MVMapPositionIndicator* const indicator = [[[m_view positionIndicator] retain] autorelease];
    [indicator setVisible:YES];
    EXPECT_TRUE(m_engine.WaitForIdle());
    [m_view releaseSdkView];
    EXPECT_EQ(nullptr, [indicator sdkMapView]);
    [indicator setVisible:NO];
    [indicator setType:MVPositionIndicatorTypeRaw];
    [indicator setAccuracyIndicatorColor:nil];
    EXPECT_FALSE([indicator visible]);
    EXPECT_EQ(0, [indicator type]);
    EXPECT_EQ(0, [indicator rotationMode]);
    EXPECT_EQ(nil, [indicator accuracyIndicatorColor]);
}
}  // namespace
