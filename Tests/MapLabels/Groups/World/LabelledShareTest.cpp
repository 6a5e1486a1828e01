// Per zoom over central Monaco, the share of the view's places, POIs and house numbers that are labelled: each
// point layer alone (the roads off), the objects it offers the label collections in a frame against those placed.
// The figures are printed; the test holds them to what each layer promises at the zoom.
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/PointLayers.h"
#include "Support/MapView/MapViewFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>

namespace
{
constexpr Library::DOUBLEPOSITION kMonacoCentre{742460.0, 4373840.0};

// Objects a layer offered in the last frame and how many of them are placed.
struct Share
{
    uint32_t offered = 0;
    uint32_t labelled = 0;

    double Percent() const { return offered == 0 ? 0.0 : 100.0 * labelled / offered; }
};

class LabelledShareTest : public MorvaTest::MapViewFixture
{
protected:
    LabelledShareTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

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
        LookDown(kMonacoCentre, distance);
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
TEST_F(LabelledShareTest, PerZoomTheShareOfPlacesPoisAndHouseNumbersLabelled)
{
    for (const float zoom : {13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f})
    {
        SCOPED_TRACE(zoom);
        const Share places = ShareOf(Map::EGeometryGroup::CityCenter, Map::ELabelType::LtCityCenter, zoom);
        const Share pois = ShareOf(Map::EGeometryGroup::Pois, Map::ELabelType::LtPoi, zoom);
        const Share houses = ShareOf(Map::EGeometryGroup::AddressPoint, Map::ELabelType::LtNone, zoom);
        std::printf("zoom %.0f, labelled of those offered near the camera: places %u of %u (%.0f%%), POIs %u of %u "
                    "(%.0f%%), house numbers %u of %u (%.0f%%)\n",
                    static_cast<double>(zoom), places.labelled, places.offered, places.Percent(), pois.labelled,
                    pois.offered, pois.Percent(), houses.labelled, houses.offered, houses.Percent());
        for (const Share& share : {places, pois, houses})
            EXPECT_LE(share.labelled, share.offered);
        EXPECT_GT(places.labelled, 0u);
        if (zoom >= 15.0f)
            EXPECT_GT(pois.labelled, 0u);
        if (zoom >= 17.0f)
            EXPECT_GT(houses.labelled, 0u);
    }
}
}  // namespace
