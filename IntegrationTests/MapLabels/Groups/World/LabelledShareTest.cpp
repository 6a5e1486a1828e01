// Per zoom over the centre of each extract's built map, the share of the view's places, POIs and house numbers that
// are labelled: each point layer alone (the roads off), the objects it offers the label collections in a frame
// against those placed. The figures are printed; the test holds them to what each layer promises at the zoom.
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/PointLayers.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

namespace
{
// A built extract and where its POIs and houses gather (the median of their nodes, 1e-5 degree).
struct Extract
{
    const char* name;
    const char* iso;  // null for Monaco, which the fixture loads
    Library::DOUBLEPOSITION centre;
    // Whether places, POIs and house numbers lie around the centre at every zoom each layer shows at, so that each
    // labels some there; elsewhere each layer labels some at one zoom at least (house numbers where the view has any).
    bool everyLayerAtEveryZoom;
};

const Extract kExtracts[] = {
    {"monaco", nullptr, {742460.0, 4373840.0}, true},
    {"andorra", "and", {155083.0, 4255274.0}, false},
    {"krems", "aut", {1560495.0, 4841051.0}, true},
    {"north-bayreuth", "deu", {1154794.0, 5000796.0}, false},
};

// Objects a layer offered in the last frame and how many of them are placed.
struct Share
{
    uint32_t offered = 0;
    uint32_t labelled = 0;

    double Percent() const { return offered == 0 ? 0.0 : 100.0 * labelled / offered; }
    void Add(const Share& other)
    {
        offered += other.offered;
        labelled += other.labelled;
    }
};

class LabelledShareTest : public MorvaTest::MapViewFixture, public ::testing::WithParamInterface<Extract>
{
protected:
    LabelledShareTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        if (GetParam().iso != nullptr)
            LoadExtractMap({GetParam().name, GetParam().iso});
    }

    // The layer alone from the zoom over the centre, its labels loaded and faded in.
    Share ShareOf(Map::EGeometryGroup layer, Map::ELabelType picked, float zoom)
    {
        OnEngine(
            [&]
            {
                View().ToggleGeometryGroup(Map::EGeometryGroup::Roads, false);
                for (const Map::EGeometryGroup kind :
                     {Map::EGeometryGroup::Pois, Map::EGeometryGroup::CityCenter, Map::EGeometryGroup::AddressPoint})
                    View().ToggleGeometryGroup(kind, true);
                MorvaTest::KeepOnlyPointLayer(View(), layer);
            });
        float distance = 0.0f;
        OnEngine([&] { distance = View().ConvertZoomLevelToDistance(zoom); });
        LookDown(GetParam().centre, distance);
        Frames(30);
        Share share;
        OnEngine(
            [&]
            {
                const auto* collections = static_cast<Map::CCollectionsGroup*>(
                    View().GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
                for (const auto& group : collections->GetStats().Collections())
                    share.offered += group.m_nAll;
                if (picked == Map::ELabelType::LtNone)
                {
                    // House numbers are not pickable: each placed number is one rectangle of the labels' region.
                    share.labelled =
                        static_cast<uint32_t>(View().GetCanvasView().GetCollectionRegion(0ul).m_vecRects.size());
                    return;
                }
                // A POI's icon and name are two labels of one object.
                std::set<MapReader::CObjectId> objects;
                for (const Map::CScreenLabel& label : View().GetScreenLabels().Labels())
                    if (label.GetType() == picked)
                        objects.insert(label.GetMapId());
                share.labelled = static_cast<uint32_t>(objects.size());
            });
        return share;
    }
};

// Each layer labels some of what it offers where it shows and never more; places show at every zoom, POIs from
// zoom 15 and house numbers only at the finest level.
TEST_P(LabelledShareTest, PerZoomTheShareOfPlacesPoisAndHouseNumbersLabelled)
{
    const bool everywhere = GetParam().everyLayerAtEveryZoom;
    Share allPlaces;
    Share allPois;
    Share allHouses;
    for (const float zoom : {13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f})
    {
        SCOPED_TRACE(zoom);
        const Share places = ShareOf(Map::EGeometryGroup::CityCenter, Map::ELabelType::LtCityCenter, zoom);
        const Share pois = ShareOf(Map::EGeometryGroup::Pois, Map::ELabelType::LtPoi, zoom);
        const Share houses = ShareOf(Map::EGeometryGroup::AddressPoint, Map::ELabelType::LtNone, zoom);
        std::printf("%s, zoom %.0f, labelled of those offered near the camera: places %u of %u (%.0f%%), POIs %u of "
                    "%u (%.0f%%), house numbers %u of %u (%.0f%%)\n",
                    GetParam().name, static_cast<double>(zoom), places.labelled, places.offered, places.Percent(),
                    pois.labelled, pois.offered, pois.Percent(), houses.labelled, houses.offered, houses.Percent());
        for (const Share& share : {places, pois, houses})
            EXPECT_LE(share.labelled, share.offered);
        allPlaces.Add(places);
        allPois.Add(pois);
        allHouses.Add(houses);
        if (!everywhere)
            continue;
        EXPECT_GT(places.labelled, 0u);
        if (zoom >= 15.0f)
            EXPECT_GT(pois.labelled, 0u);
        if (zoom >= 17.0f)
            EXPECT_GT(houses.labelled, 0u);
    }
    EXPECT_GT(allPlaces.labelled, 0u);
    EXPECT_GT(allPois.labelled, 0u);
    if (allHouses.offered > 0)
        EXPECT_GT(allHouses.labelled, 0u);
}

INSTANTIATE_TEST_SUITE_P(Extracts, LabelledShareTest, ::testing::ValuesIn(kExtracts),
                         [](const ::testing::TestParamInfo<Extract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace
