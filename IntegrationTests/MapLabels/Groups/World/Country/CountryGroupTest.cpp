// The country-name layer in a map view over the built Monaco: on the globe over Europe the names of the places and
// seas are placed without covering each other, up to the borders' ground distance; none on the flat map; the two
// text styles; and the picture of the globe with its names.
#include "Map/Source/Map/Groups/World/Country/CCountryGroup.h"
#include "Map/Source/Map/Groups/World/Globe/CGlobeGroup.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Country/IGroundDistanceLimit.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"
#include "Support/Environment/BuildPaths.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <vector>

namespace Map
{
// A stand-in of the borders layer, which the engine does not build yet: of it the country names need only the
// largest ground distance at which borders are drawn.
class BordersGroup : public C3DMapBaseGroup, public IGroundDistanceLimit
{
    DECLARE_CLASS(Map::BordersGroup)

public:
    float GetMaxGroundDistance() const override { return m_fMaxGroundDistance; }

    float m_fMaxGroundDistance = FLT_MAX;
};
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::BordersGroup, C3DMapBaseGroup)
END_REGISTER_CLASS()

namespace
{
// Over the Alps, far enough for the globe.
constexpr Library::DOUBLEPOSITION kEurope{1200000.0, 4500000.0};
constexpr float kGlobeDistance = 1400000.0f;
constexpr Library::DOUBLEPOSITION kMonaco{742460.0, 4373840.0};

class CountryGroupTest : public MorvaTest::MapViewFixture
{
protected:
    CountryGroupTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    template <class T> T& Layer() const
    {
        auto* layer = static_cast<T*>(View().GetGeometryGroupByClass(&T::m_ClassInfo));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }
    uint32_t CountriesSubmitted() const
    {
        const auto& stats = Layer<Map::CCollectionsGroup>().GetStats().Collections();
        return stats.size() > 4 ? stats[4].m_nAll : 0u;
    }
    std::vector<Library::TRect<float>> Placed() const
    {
        return View().GetCanvasView().GetCollectionRegion(0ul).m_vecRects;
    }
};

TEST_F(CountryGroupTest, OnTheGlobeTheNamesArePlacedWithoutCoveringEachOther)
{
    LookDown(kEurope, kGlobeDistance);
    Frames(12);
    OnEngine(
        [&]
        {
            ASSERT_GE(View().GetLod(), 1);
            EXPECT_EQ(CountriesSubmitted(), 207u);
            const std::vector<Library::TRect<float>> placed = Placed();
            EXPECT_GT(placed.size(), 8u);
            for (size_t a = 0; a < placed.size(); ++a)
                for (size_t b = a + 1; b < placed.size(); ++b)
                    EXPECT_FALSE(placed[a].Overlaps(placed[b])) << a << " " << b;
        });
}

// Germany's line is long enough on screen for its name, Monaco's is not: a name stands centred between the
// projections of its line's ends, or not at all.
TEST_F(CountryGroupTest, ANameStandsOnlyWhereItsLineIsLongEnough)
{
    LookDown(kEurope, kGlobeDistance);
    Frames(2);
    OnEngine(
        [&]
        {
            const auto centreOf = [&](const char* code)
            {
                for (const Map::CountryCollection& country : Layer<Map::CCountryGroup>().GetCountries())
                {
                    if (!(country.GetIso().m_strIso == code))
                        continue;
                    Library::Point3 first;
                    Library::Point3 second;
                    EXPECT_TRUE(View().GeoToScreen(first, country.GetIso().m_posLeft));
                    EXPECT_TRUE(View().GeoToScreen(second, country.GetIso().m_posRight));
                    return Library::Point2((first.x + second.x) * 0.5f, (first.y + second.y) * 0.5f);
                }
                return Library::Point2(-1.0f, -1.0f);
            };
            const auto namedAt = [&](const Library::Point2& centre)
            {
                for (const Library::TRect<float>& rect : Placed())
                    if (std::abs((rect.left + rect.right) * 0.5f - centre.x) < 0.5f &&
                        std::abs((rect.top + rect.bottom) * 0.5f - centre.y) < 0.5f)
                        return true;
                return false;
            };
            EXPECT_TRUE(namedAt(centreOf("DEU")));
            EXPECT_FALSE(namedAt(centreOf("MCO")));
        });
}

// A text style that does not wrap never measures its name's limits: no name is drawn, though all are submitted.
TEST_F(CountryGroupTest, NoNameWithAStyleThatDoesNotWrap)
{
    OnEngine(
        [&]
        {
            Map::CCountryGroup& countries = Layer<Map::CCountryGroup>();
            for (const auto type : {CCountryIso::ItCountry, CCountryIso::ItOcean})
                countries.GetTextStyle(type).Get()->m_TextWrap = Library::ETextWrap::Singleline;
            countries.Init();
        });
    LookDown(kEurope, kGlobeDistance);
    Frames(2);
    OnEngine(
        [&]
        {
            EXPECT_EQ(CountriesSubmitted(), 207u);
            EXPECT_TRUE(Placed().empty());
            for (const auto type : {CCountryIso::ItCountry, CCountryIso::ItOcean})
                Layer<Map::CCountryGroup>().GetTextStyle(type).Get()->m_TextWrap = Library::ETextWrap::Multiline;
        });
}

// The same names as a picture on the globe at noon UTC, on OpenGL ES 3 and 2: the places and the Mediterranean in
// their two styles where they lie, none over another, over the lit earth.
class GLCountryNamesPictureTest : public CountryGroupTest
{
protected:
    void SetUp() override
    {
        CountryGroupTest::SetUp();
        OnEngine(
            [&]
            {
                if (View().GetGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo) == nullptr)
                    ASSERT_NE(View().CreateGeometryGroupByClass(&Map::CGlobeGroup::m_ClassInfo), nullptr);
            });
        // The fixture's clock starts at midnight UTC, the sun over the Pacific.
        Advance(std::chrono::hours(12));
    }
};

TEST_F(GLCountryNamesPictureTest, EuropeOnTheGlobe)
{
    LookDown(kEurope, kGlobeDistance);
    Frames(12);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapLabels/Groups/World/Country/Pictures/europe-names.png",
        IsES3() ? "europe-names" : "europe-names-es2"));
}

TEST_F(CountryGroupTest, NoNamesOnTheFlatMapNorBeyondTheBordersGroundDistance)
{
    LookDown(kMonaco, 2000.0f);
    OnEngine(
        [&]
        {
            EXPECT_EQ(View().GetLod(), 0);
            EXPECT_EQ(CountriesSubmitted(), 0u);
        });
    LookDown(kEurope, kGlobeDistance);
    float ground = 0.0f;
    OnEngine([&] { ground = View().GetFlatCamera().GetGroundDistance(); });
    const struct
    {
        const char* name;
        float limit;
        uint32_t submitted;
    } cases[] = {{"at the limit", ground, 207u}, {"beyond it", ground * 0.999f, 0u}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnEngine([&] { Layer<Map::BordersGroup>().m_fMaxGroundDistance = c.limit; });
        Frames(1);
        OnEngine([&] { EXPECT_EQ(CountriesSubmitted(), c.submitted); });
    }
}

TEST_F(CountryGroupTest, TheTextStylesAndTheViewsOfInit)
{
    OnEngine(
        [&]
        {
            Map::CCountryGroup& countries = Layer<Map::CCountryGroup>();
            const Library::ResPtr<Library::CTextStyle> country = countries.GetTextStyle(CCountryIso::ItCountry);
            ASSERT_NE(country.Get(), nullptr);
            EXPECT_EQ(countries.GetTextStyle(CCountryIso::ItState).Get(), country.Get());
            const Library::ResPtr<Library::CTextStyle> ocean = countries.GetTextStyle(CCountryIso::ItOcean);
            ASSERT_NE(ocean.Get(), nullptr);
            EXPECT_NE(ocean.Get(), country.Get());
            countries.Init();
            ASSERT_EQ(countries.GetCountries().size(), 207u);
            EXPECT_EQ(countries.GetCountries().front().GetIso().m_strIso, "AND");
            EXPECT_EQ(countries.GetCountries().back().GetIso().m_strIso, "OAR");
            EXPECT_EQ(countries.GetCountries().front().GetPosition(), (Library::LONGPOSITION{158065, 4253588}));
        });
}
}  // namespace
