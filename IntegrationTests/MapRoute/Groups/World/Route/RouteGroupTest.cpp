// The route layer in a map view over the built Monaco: a route computed from the Fontvieille harbour up to the
// Place du Casino, drawn as a ribbon over the map, and picked at a screen point on it and not beside it.
#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"
#include "MapRoute/Groups/World/Route/ScreenPolyline.h"
#include "Support/MapView/RoutedMapViewFixture.h"

#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Pictures/Picture.h"

#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;

// Shows one computed route in a map view and checks what the route layer makes of it: draw calls,
// cover regions, hits at a screen point and effect colours. The route is computed and shown anew
// before each test. Tests of the drawn layer aim the camera, run some frames, and then read the
// layer inside OnEngine. The picture test compares the last frame instead.
const LONGPOSITION kFontvieille(741950, 4373080);
const LONGPOSITION kPlaceDuCasino(742620, 4374150);
// In 1e-5 degrees, longitude first. It lies almost midway between the two ends, whose means are
// 742285 and 4373615.
constexpr Library::DOUBLEPOSITION kAbove{742290.0, 4373615.0};
constexpr float kDistance = 2600.0f;

class RouteGroupTest : public MorvaTest::RoutedMapViewFixture
{
protected:
    void SetUp() override
    {
        RoutedMapViewFixture::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // route would be computed on a half-built fixture.
        if (HasFatalFailure())
            return;
        m_route = ComputeRoute(kFontvieille, kPlaceDuCasino);
        ASSERT_NE(m_route, nullptr);
        m_nObjectId = Show(m_route);
    }

    std::shared_ptr<Routing::IRoute> m_route;
    // Show returns this id; hits and draw call keys carry it, while GetCoverRectsById takes the
    // route's own GetId().
    int32_t m_nObjectId = 0;
};

TEST_F(RouteGroupTest, TheRouteIsDrawnAsRibbonsOfItsPart)
{
    LookDown(kAbove, kDistance);
    Frames(6);
    OnEngine(
        [&]
        {
            ASSERT_EQ(View().GetLod(), 0);
            const std::vector<Map::RouteDrawCall>& calls = Routes().GetDrawCalls();
            ASSERT_FALSE(calls.empty());
            for (const Map::RouteDrawCall& call : calls)
            {
                // The object id is added to 3 << 24, so id 5 gives 0x03000005. Ids from 2^24 on
                // would run into the bits of the 3.
                EXPECT_EQ(call.key, (uint64_t{3} << 24) + static_cast<uint32_t>(m_nObjectId));
                EXPECT_NE(call.effect.Get(), nullptr);
                EXPECT_FALSE(call.geometry->GetVertices().empty());
            }
            EXPECT_EQ(Routes().GetCoverRectsById(m_route->GetId()).size(), 1u);
            EXPECT_TRUE(Routes().GetCoverRectsById(m_route->GetId() + 1).empty());
        });
}

TEST_F(RouteGroupTest, ARouteIsPickedOnItsRibbonAndNotBesideIt)
{
    LookDown(kAbove, kDistance);
    Frames(6);
    OnEngine(
        [&]
        {
            // A point a third of the way along the route, and one 45 pixels to its side.
            const std::vector<Map::RouteRegion> regions = Routes().GetCoverRectsById(m_route->GetId());
            ASSERT_EQ(regions.size(), 1u);
            const std::vector<LONGPOSITION>& points = regions.front().points;
            std::vector<Library::Point2> projected;
            for (const LONGPOSITION& point : points)
            {
                Library::Point2 screen;
                if (View().GeoToScreen(screen, point))
                    projected.push_back(screen);
            }
            ASSERT_GT(projected.size(), 3u);
            // The third is counted in points, not in length: of 90 projected points this takes
            // index 30.
            const Library::Point2 on = projected[projected.size() / 3];
            // The cast drops the fraction and moves the tap by less than a pixel on each axis,
            // which the tolerance of 2 pixels below allows for.
            const Library::Point2i tap(static_cast<int32_t>(on.x), static_cast<int32_t>(on.y));
            const std::vector<Map::CRouteGroup::RoutePointResult> hits = Routes().GetRoutesByPoint(tap, 30);
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].objectId, m_nObjectId);
            EXPECT_LE(std::abs(hits[0].screen.x - on.x), 2.0f);
            EXPECT_LE(std::abs(hits[0].screen.y - on.y), 2.0f);

            // 45 pixels to the side of a point along the route, where no other stretch of it comes within 35.
            std::optional<Library::Point2i> beside;
            for (size_t i = 0; i + 1 < projected.size() && !beside; ++i)
            {
                const Library::Point2 along = projected[i + 1] - projected[i];
                const float length = std::hypot(along.x, along.y);
                if (length < 1.0f)
                    continue;
                // The piece turned by a quarter and scaled to 45 pixels: along (3, 4) with length
                // 5 gives (-36, 27).
                const Library::Point2 side(-along.y * 45.0f / length, along.x * 45.0f / length);
                const Library::Point2 candidate = projected[i] + side;
                // The 35 pixels leave 5 to spare over the 30 of the query, more than the cast to
                // whole pixels can take away.
                if (candidate.x >= 0 && candidate.y >= 0 && candidate.x < 256 && candidate.y < 192 &&
                    MapRouteTest::DistanceToLine(projected, candidate) > 35.0f)
                    beside = Library::Point2i(static_cast<int32_t>(candidate.x), static_cast<int32_t>(candidate.y));
            }
            ASSERT_TRUE(beside.has_value());
            EXPECT_TRUE(Routes().GetRoutesByPoint(*beside, 30).empty());
        });
}

// The colour a route effect binds from the skin for its input, as 0xRRGGBBAA; 0 when the effect or its binding is
// missing.
uint32_t BoundColour(const Library::ResPtr<Library::CEffect>& effect, const char* input)
{
    // A result of 0 cannot pass for an expected colour, as each one in the table below ends in
    // alpha ff.
    if (effect.Get() == nullptr)
        return 0;
    const Library::CEffect::TInput* bound = effect->GetInput(Root::CString(input));
    if (bound == nullptr || bound->m_pValue == nullptr)
        return 0;
    const auto& holder = static_cast<const Library::CEffectValue<Library::Point4>&>(*bound->m_pValue);
    Library::Point4 value;
    if (holder.GetLink() == nullptr || !holder.GetLink()->Get(nullptr, value))
        return 0;
    uint32_t colour = 0;
    // Red goes in first and ends in the top byte: (1, 0.2, 0, 1) becomes 0xff3300ff. Channels have
    // to lie within 0 to 1, as a larger one would spill into its neighbour.
    for (const float channel : {value.x, value.y, value.z, value.w})
        colour = (colour << 8) | static_cast<uint32_t>(std::lround(channel * 255.0f));
    return colour;
}

TEST_F(RouteGroupTest, EachStyleAndJamTakesItsColoursFromTheActiveSkin)
{
    using Map::ERoutePartStyle;
    struct Case
    {
        ERoutePartStyle style;
        int32_t jam;
        uint32_t day, dayBorder, night, nightBorder;
    };
    const Case cases[] = {
        {ERoutePartStyle::Current, 0, 0x2a6fdbff, 0x194383ff, 0x4a8ef0ff, 0x1a3a70ff},
        {ERoutePartStyle::Ahead, 1, 0xf0a030ff, 0x90601dff, 0xe0962cff, 0x7a501aff},
        {ERoutePartStyle::Current, 2, 0xd8352aff, 0x822019ff, 0xd0402fff, 0x702018ff},
        {ERoutePartStyle::Ahead, 3, 0x5a1e1eff, 0x361212ff, 0x8a3434ff, 0x4a1616ff},
        {ERoutePartStyle::Alternative, 0, 0x8ab0ebff, 0x53698dff, 0x5c7fb0ff, 0x2c3f5cff},
        {ERoutePartStyle::Alternative, 1, 0xf7cb8dff, 0x947a55ff, 0xa88a5cff, 0x574630ff},
        {ERoutePartStyle::Alternative, 2, 0xea908aff, 0x8c5653ff, 0xa0625cff, 0x533330ff},
        {ERoutePartStyle::Alternative, 3, 0xa48383ff, 0x634f4fff, 0x6e5050ff, 0x3a2a2aff},
    };
    // Day has to come first: nothing switches back to it, and the first pass relies on the skin
    // that is active after SetUp.
    for (const bool night : {false, true})
    {
        if (night)
            OnEngine([&] { ASSERT_TRUE(Skins().SetActiveSkin({Root::CString("night")}, false)); });
        Frames(1);
        OnEngine(
            [&]
            {
                for (const Case& c : cases)
                {
                    SCOPED_TRACE(testing::Message() << (night ? "night" : "day") << ", style "
                                                    << static_cast<int>(c.style) << ", jam " << c.jam);
                    // The effect is fetched anew in each pass, so the check holds whether a skin
                    // change replaces the effect or rebinds its inputs.
                    const Library::ResPtr<Library::CEffect> effect = Routes().GetEffect(c.style, c.jam);
                    EXPECT_EQ(BoundColour(effect, "u_vColor"), night ? c.night : c.day);
                    EXPECT_EQ(BoundColour(effect, "u_vBorderColor"), night ? c.nightBorder : c.dayBorder);
                }
                // The part already passed has no effect in either skin, so there is nothing to
                // draw it with.
                EXPECT_EQ(Routes().GetEffect(ERoutePartStyle::Passed, 0).Get(), nullptr);
            });
    }
}

// The same route as a picture, on OpenGL ES 3 and 2: the blue ribbon with its darker border along the streets.
class GLRoutePictureTest : public RouteGroupTest
{
};

TEST_F(GLRoutePictureTest, OneRouteOverMonaco)
{
    LookDown(kAbove, kDistance);
    Frames(8);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapRoute/Groups/World/Route/Pictures/route.png",
        IsES3() ? "route" : "route-es2"));
}
}  // namespace
