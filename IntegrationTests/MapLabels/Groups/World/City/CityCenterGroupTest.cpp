// The city-name layer in a map view over built maps: every place node of the extract (read apart with libosmium)
// that the map stores becomes a record and a queued label; over seeded random views of Monaco the names placed never
// cover each other; and the picture of Monaco's place names.
#include "Map/Source/Map/Groups/World/City/CCityCenterGroup.h"

#include "Map/Source/Map/Groups/World/City/CCityCenterRect.h"
#include "Map/Source/Map/Groups/World/City/CameraHeight.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapLabels/Groups/World/RandomLooks.h"
#include "MapLabels/Groups/World/TilesOfQuery.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Pictures/Picture.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include <gtest/gtest.h>
#include <osmium/osm/node.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
// A named place of the extract, as the OpenStreetMap data has it.
struct Place
{
    std::string kind;  // the place tag
    std::string name;
    int32_t x = 0;  // 1e-5 degree
    int32_t y = 0;
    bool capital = false;  // the seat of a country's government
};

// The place nodes a map names: cities, towns, suburbs and boroughs, villages and hamlets, quarters and
// neighbourhoods, each with a name.
class PlaceScan : public MorvaTest::OsmExtractHandler
{
public:
    void node(const osmium::Node& node) override
    {
        static const std::set<std::string> kKinds = {"city",    "town",   "suburb",  "borough",
                                                     "village", "hamlet", "quarter", "neighbourhood"};
        const char* place = node.tags()["place"];
        const char* name = node.tags()["name"];
        if (place == nullptr || name == nullptr || *name == '\0' || kKinds.count(place) == 0)
            return;
        const char* capital = node.tags()["capital"];
        places.push_back({place, name, static_cast<int32_t>(std::lround(node.location().lon() * 1e5)),
                          static_cast<int32_t>(std::lround(node.location().lat() * 1e5)),
                          capital != nullptr && (std::string(capital) == "yes" || std::string(capital) == "2")});
    }

    std::vector<Place> places;
};

std::vector<Place> PlacesOf(const std::string& extract)
{
    PlaceScan scan;
    MorvaTest::ReadOsmExtract((MorvaTest::SourceFolder() / "Data/osm" / (extract + ".osm.pbf")).string(),
                              osmium::osm_entity_bits::node, scan);
    return scan.places;
}

// Views of one built extract: its name, its country code, the height looked down from (scene units), the level of
// detail the views then have and the kinds of place the map holds at that level.
struct Look
{
    const char* name;
    const char* iso;
    float distance;
    int lod;
    std::set<std::string> kinds;
};

const std::set<std::string> kEveryKind = {"city",    "town",   "suburb",  "borough",
                                          "village", "hamlet", "quarter", "neighbourhood"};
const std::set<std::string> kTownsAndCities = {"city", "town"};

const Look kLooks[] = {
    {"monaco", "mco", 3000.0f, 0, kEveryKind},      {"monaco", "mco", 12000.0f, 1, kTownsAndCities},
    {"andorra", "and", 6000.0f, 0, kEveryKind},     {"andorra", "and", 30000.0f, 1, kTownsAndCities},
    {"krems", "aut", 30000.0f, 1, kTownsAndCities}, {"north-bayreuth", "deu", 6000.0f, 0, kEveryKind},
};

// A map view of 480 x 320 over the built maps, with the city-name layer's records at hand.
class CityLayerFixture : public MorvaTest::MapViewFixture
{
protected:
    CityLayerFixture() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    template <class T> T& Layer() const
    {
        auto* layer = static_cast<T*>(View().GetGeometryGroupByClass(&T::m_ClassInfo));
        EXPECT_NE(layer, nullptr);
        return *layer;
    }
    // The city-centre tiles of the map at the level that cover the rectangle, read through the map reader.
    std::vector<std::shared_ptr<MapReader::ICityCenterTile>> TilesOver(const Library::LONGRECT& rect, int lod)
    {
        return MorvaTest::TilesOfQuery<MapReader::ICityCenterTile>(
            [&](const std::function<void()>& work) { OnEngine(work); }, [&] { Advance(std::chrono::milliseconds(1)); },
            [&] { return View().GetMapReader().GetCityCenters(rect, MapReader::Lod::FromNew(lod)); });
    }
    // The records the layer made of the tiles of the country's map at the level whose data is ready, by name.
    std::multimap<std::string, const Map::CCityCenterData*> Records(const char* iso, int lod)
    {
        std::multimap<std::string, const Map::CCityCenterData*> records;
        for (const auto& tile : TilesOver(Library::LONGRECT::World, lod))
        {
            if (!(tile->GetIso() == Library::CIso(iso)))
                continue;
            OnEngine(
                [&]
                {
                    auto* data = dynamic_cast<Map::CCityCenterRect*>(
                        View().GetPointTiles().cityCenters.FindAndTouch(tile->GetId()));
                    if (data == nullptr || !data->HasDataReady())
                        return;
                    for (const Map::CCityCenterData& record : data->GetCityCenters())
                        records.emplace(record.m_Name.GetText().GetBuffer(), &record);
                });
        }
        return records;
    }
};

class CityCenterGroupTest : public CityLayerFixture, public testing::WithParamInterface<Look>
{
protected:
    void SetUp() override
    {
        CityLayerFixture::SetUp();
        if (HasFatalFailure() || std::string(GetParam().iso) == "mco")
            return;
        std::filesystem::copy(MorvaTest::ExtractMapsFolder(GetParam().name), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(
            m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco"), Library::CIso(GetParam().iso)}));
    }

    uint32_t CitiesSubmitted() const
    {
        const auto& stats = Layer<Map::CCollectionsGroup>().GetStats().Collections();
        return stats.size() > 5 ? stats[5].m_nAll : 0u;
    }
};

// Looked down on from a height below the ground distance of every kind of place the map holds at the view's level
// of detail, in views side by side over the whole extract: every place node of those kinds in a view's visible area
// has a record of its name at its position, every record is a place node of the extract, and each record within the
// visible area scaled by two is queued as a label in that view; so every place is labelled in some view.
TEST_P(CityCenterGroupTest, EveryPlaceOfTheLevelOfDetailBecomesALabel)
{
    const Look& look = GetParam();
    std::vector<Place> places = PlacesOf(look.name);
    std::erase_if(places, [&](const Place& place) { return look.kinds.count(place.kind) == 0; });
    ASSERT_FALSE(places.empty());
    Library::LONGRECT extent(places[0].x, places[0].y, places[0].x, places[0].y);
    for (const Place& place : places)
        extent = Library::LONGRECT(std::min(extent.lLeft, place.x), std::max(extent.lTop, place.y),
                                   std::max(extent.lRight, place.x), std::min(extent.lBottom, place.y));
    std::vector<bool> labelled(places.size(), false);
    // The first view meets an empty cache, so only its own tiles have records: those it queues can be counted.
    const auto checkView = [&](const Library::DOUBLEPOSITION& centre, bool first)
    {
        SCOPED_TRACE(testing::Message() << "looking at " << centre.lX << ", " << centre.lY);
        LookDown(centre, look.distance);
        // A frame merges at most three tiles' results: a view of many tiles takes more frames than a few.
        uint32_t pending = 1;
        for (int frame = 0; frame < 100 && pending > 0; frame += 4)
        {
            Frames(4);
            OnEngine([&] { pending = Layer<Map::CCityCenterGroup>().m_DataState.m_nPendingCount; });
        }
        Frames(4);
        EXPECT_EQ(pending, 0u);
        Library::LONGRECT area = Library::LONGRECT::Invalid;
        OnEngine(
            [&]
            {
                EXPECT_EQ(View().GetLod(), look.lod);
                area = Layer<Map::CCityCenterGroup>().GetVisibleArea();
            });
        Library::LONGRECT around = area;
        around.Scale(2.0f);
        const std::multimap<std::string, const Map::CCityCenterData*> records = Records(look.iso, look.lod);
        const auto recordOf = [&](const Place& place)
        {
            const auto [first, last] = records.equal_range(place.name);
            for (auto found = first; found != last; ++found)
            {
                const Library::LONGPOSITION& at = found->second->m_SurfacePosition.GetPosition();
                if (std::abs(at.lX - place.x) <= 1 && std::abs(at.lY - place.y) <= 1)
                    return found->second;
            }
            return static_cast<const Map::CCityCenterData*>(nullptr);
        };
        for (size_t i = 0; i < places.size(); ++i)
        {
            if (!area.IsPointInside(places[i].x, places[i].y))
                continue;
            labelled[i] = labelled[i] || recordOf(places[i]) != nullptr;
            EXPECT_NE(recordOf(places[i]), nullptr)
                << places[i].kind << " " << places[i].name << " at " << places[i].x << ", " << places[i].y;
        }
        uint32_t queued = 0;
        for (const auto& entry : records)
        {
            const Map::CCityCenterData* record = entry.second;
            const Library::LONGPOSITION& at = record->m_SurfacePosition.GetPosition();
            EXPECT_TRUE(std::any_of(places.begin(), places.end(),
                                    [&](const Place& place) { return recordOf(place) == record; }))
                << "a record the extract has no place for: " << entry.first;
            queued += around.IsPointInside(at.lX, at.lY) ? 1 : 0;
        }
        if (first)
            OnEngine([&] { EXPECT_EQ(CitiesSubmitted(), queued); });
        return area;
    };
    const Library::LONGRECT first =
        checkView(Library::DOUBLEPOSITION((static_cast<double>(extent.lLeft) + extent.lRight) / 2.0,
                                          (static_cast<double>(extent.lTop) + extent.lBottom) / 2.0),
                  /*first=*/true);
    ASSERT_TRUE(first.IsValid());
    // Views overlapping by a tenth, so that no place falls between two.
    const double stepX = 0.9 * (static_cast<double>(first.lRight) - first.lLeft);
    const double stepY = 0.9 * (static_cast<double>(first.lTop) - first.lBottom);
    for (double y = extent.lBottom + stepY / 2.0; y - stepY / 2.0 <= extent.lTop; y += stepY)
        for (double x = extent.lLeft + stepX / 2.0; x - stepX / 2.0 <= extent.lRight; x += stepX)
            checkView(Library::DOUBLEPOSITION(x, y), /*first=*/false);
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_TRUE(labelled[i]) << places[i].kind << " " << places[i].name;
}

INSTANTIATE_TEST_SUITE_P(Extracts, CityCenterGroupTest, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<Look>& info)
                         { return MorvaTest::TestName(info.param.name) + "AtLevel" + std::to_string(info.param.lod); });
}  // namespace

namespace
{
using MapReader::ECityCentersType;
constexpr Library::DOUBLEPOSITION kMonacoCentre{742460.0, 4373840.0};

class CityNamesTest : public CityLayerFixture
{
protected:
    void SetUp() override
    {
        CityLayerFixture::SetUp();
        // Only the place names: Monaco's POIs and house numbers stay off.
        OnEngine(
            [&]
            {
                View().ToggleGeometryGroup(Map::EGeometryGroup::Pois, false);
                View().ToggleGeometryGroup(Map::EGeometryGroup::AddressPoint, false);
            });
    }

    Map::CCityCenterGroup* CityLayer() const
    {
        return static_cast<Map::CCityCenterGroup*>(View().GetGeometryGroupByClass(&Map::CCityCenterGroup::m_ClassInfo));
    }
    std::vector<Map::CScreenLabel> PlacedNames() const
    {
        std::vector<Map::CScreenLabel> names;
        for (const Map::CScreenLabel& label : View().GetScreenLabels().Labels())
            if (label.GetType() == Map::ELabelType::LtCityCenter)
                names.push_back(label);
        return names;
    }
};

// The settings each type takes from the default skin: a style shared by two types differs only in the type, the
// capital icon serves CityAllCapital alone, woodland, building and brunnel names go to the feature-name group, and a
// name may grow to the style's text size when narrower than three quarters of the view (480 x 320), else to that.
TEST_F(CityNamesTest, TheSettingsOfTheTypesFromTheSkin)
{
    LookDown(kMonacoCentre, 3000.0f);
    OnEngine(
        [&]
        {
            Map::CCityCenterGroup* layer = CityLayer();
            ASSERT_NE(layer, nullptr);
            const std::vector<Map::CityCenterTypeSettings>& types = layer->GetTypeSettings();
            ASSERT_EQ(types.size(), 28u);
            const auto type = [&](ECityCentersType value) -> const Map::CityCenterTypeSettings&
            { return types[static_cast<size_t>(value)]; };
            const Map::CityCenterTypeSettings& capital = type(ECityCentersType::CityBelowFiftyThousandCapital);
            const Map::CityCenterTypeSettings& town = type(ECityCentersType::CityBelowFiftyThousand);
            EXPECT_EQ(capital.m_Config.mPriority, town.m_Config.mPriority);
            EXPECT_EQ(capital.m_Config.mGroundVis, town.m_Config.mGroundVis);
            EXPECT_EQ(capital.m_Config.mResTextStyle.Get(), town.m_Config.mResTextStyle.Get());
            EXPECT_NE(capital.m_eType, town.m_eType);
            EXPECT_NE(type(ECityCentersType::CityAllCapital).m_pIconSettings,
                      type(ECityCentersType::CityAboveMillionCapital).m_pIconSettings);
            EXPECT_EQ(type(ECityCentersType::CityAboveMillionCapital).m_pIconSettings, town.m_pIconSettings);

            const struct
            {
                ECityCentersType type;
                Map::ECollectionGroup group;
                Library::CSize maxSize;
            } cases[] = {
                {ECityCentersType::CityAllCapital, Map::ECollectionGroup::City, {360, 320}},
                {ECityCentersType::CityRegional, Map::ECollectionGroup::City, {160, 48}},
                {ECityCentersType::WaterCenter, Map::ECollectionGroup::City, {120, 40}},
                {ECityCentersType::WoodlandCenter, Map::ECollectionGroup::FeatureName, {120, 40}},
                {ECityCentersType::BrunnelCenter, Map::ECollectionGroup::FeatureName, {160, 48}},
                {ECityCentersType::ProvinceCenter, Map::ECollectionGroup::City, {160, 48}},
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(testing::Message() << c.type);
                EXPECT_EQ(type(c.type).m_eType, c.type);
                EXPECT_EQ(type(c.type).m_eCollectionGroup, c.group);
                EXPECT_EQ(type(c.type).m_MaxScreenSize.cx, c.maxSize.cx);
                EXPECT_EQ(type(c.type).m_MaxScreenSize.cy, c.maxSize.cy);
                EXPECT_GT(type(c.type).m_Config.mGroundVis, 0.0f);
            }
        });
}

// A type whose skin entry is missing is told with a warning and never shows; a changed resource whose key begins
// with "map/city/" reads the skin again, one that holds it further on does not.
TEST_F(CityNamesTest, AMissingStyleAndTheResourcesThatReloadTheSkin)
{
    OnEngine(
        [&]
        {
            Map::CCityCenterGroup* layer = CityLayer();
            ASSERT_NE(layer, nullptr);
            const Map::CityCenterTypeSettings& regional =
                layer->GetTypeSettings()[static_cast<size_t>(ECityCentersType::CityRegional)];
            const float distance = regional.m_Config.mGroundVis;
            ASSERT_GT(distance, 0.0f);
            const struct
            {
                const char* key;
                float distanceAfter;
            } cases[] = {{"styles/map/city/icon.config", 0.0f}, {"map/city/icon.config", distance}};
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.key);
                layer->GetSettingsCity("noSuchStyle", ECityCentersType::CityRegional);
                EXPECT_EQ(regional.m_Config.mGroundVis, 0.0f);
                layer->OnResourceChanged(Root::CString(c.key));
                EXPECT_EQ(regional.m_Config.mGroundVis, c.distanceAfter);
            }
            EXPECT_EQ(
                m_log.CountContaining("W Could not find skin settings for [city_type=CityRegional] city center type."),
                2u);
        });
}

// The whole layer stops while the camera is higher than the ground distance of the capitals' style: at that height
// it still counts its tiles, a little below it counts none.
TEST_F(CityNamesTest, TheLayerStopsAboveTheCapitalsGroundDistance)
{
    LookDown(kMonacoCentre, 20000.0f);
    float height = 0.0f;
    OnEngine([&] { height = Map::CameraHeightKm(View()); });
    ASSERT_GT(height, 1.0f);
    const struct
    {
        const char* name;
        float distance;
        bool counted;
    } cases[] = {{"at the camera's height", height, true}, {"just below it", height * 0.999f, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        OnEngine(
            [&]
            {
                const Library::ResPtr<Map::CCityConfig> capitals(
                    Skins().Get(Root::CString("map/city/aboveMilion-capitals")));
                ASSERT_NE(capitals.Get(), nullptr);
                capitals.Get()->mGroundVis = c.distance;
                CityLayer()->OnResourceChanged(Root::CString("map/city/aboveMilion-capitals"));
            });
        Frames(2);
        OnEngine([&] { EXPECT_EQ(CityLayer()->m_DataState.m_nResourceCount > 0, c.counted); });
    }
}

// At the coarse levels of detail a placed name claims its type's icon with it, at the fine ones its name alone.
TEST_F(CityNamesTest, IconsAtTheCoarseLevelsOnly)
{
    const struct
    {
        float distance;
        int lod;
        size_t rectsPerName;
    } cases[] = {{3000.0f, 0, 1}, {250000.0f, 2, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.lod);
        LookDown(kMonacoCentre, c.distance);
        Frames(12);
        OnEngine(
            [&]
            {
                ASSERT_EQ(View().GetLod(), c.lod);
                const size_t names = PlacedNames().size();
                EXPECT_GT(names, 0u);
                EXPECT_EQ(View().GetCanvasView().GetCollectionRegion(0ul).m_vecRects.size(), names * c.rectsPerName);
            });
    }
}

// A name whose style allows several places takes the first free one of below, right of, above and left of its
// place, in that order, and none once all four are taken.
TEST_F(CityNamesTest, ANameTakesTheFirstFreeOfItsFourPlaces)
{
    LookDown(kMonacoCentre, 3000.0f);
    OnEngine(
        [&]
        {
            Map::CCityCenterGroup* layer = CityLayer();
            ASSERT_NE(layer, nullptr);
            const Map::CityCenterTypeSettings& district =
                layer->GetTypeSettings()[static_cast<size_t>(ECityCentersType::CityDistrict)];
            ASSERT_TRUE(district.m_Config.mMultiPosition);
            const Map::CCityCenterData record(Library::LONGPOSITION(742460, 4373840), ECityCentersType::CityDistrict,
                                              Root::CString("Monte-Carlo"), MapReader::CObjectId());
            Map::CCityCenterView label(&district, &record);
            const Library::Point2 anchor(240.0f, 160.0f);
            // Each place found is then blocked by a speck at its far edge, which the places before it leave free.
            std::vector<Library::TRect<float>> specks;
            std::vector<Library::CRect> placed;
            for (int i = 0; i < 5; ++i)
            {
                Map::CCollectionRegion region;
                region.m_Bounds = Library::TRect<float>{0.0f, 0.0f, 480.0f, 320.0f};
                region.m_vecRects = specks;
                const Library::CRect rect = label.UpdateLabels(anchor, View(), region, /*withIcon=*/false);
                placed.push_back(rect);
                const float midX = static_cast<float>(rect.left + rect.right) / 2.0f;
                const float midY = static_cast<float>(rect.top + rect.bottom) / 2.0f;
                const Library::TRect<float> edges[] = {{midX - 0.5f, static_cast<float>(rect.bottom) - 1.5f,
                                                        midX + 0.5f, static_cast<float>(rect.bottom) - 0.5f},
                                                       {static_cast<float>(rect.right) - 1.5f, midY - 0.5f,
                                                        static_cast<float>(rect.right) - 0.5f, midY + 0.5f},
                                                       {midX - 0.5f, static_cast<float>(rect.top) + 0.5f, midX + 0.5f,
                                                        static_cast<float>(rect.top) + 1.5f},
                                                       {static_cast<float>(rect.left) + 0.5f, midY - 0.5f,
                                                        static_cast<float>(rect.left) + 1.5f, midY + 0.5f}};
                if (i < 4)
                    specks.push_back(edges[i]);
            }
            const auto centreX = [](const Library::CRect& r) { return (r.left + r.right) / 2; };
            const auto centreY = [](const Library::CRect& r) { return (r.top + r.bottom) / 2; };
            EXPECT_GT(centreY(placed[0]), 160);  // below
            EXPECT_GT(centreX(placed[1]), 240);  // right of it
            EXPECT_LT(centreY(placed[2]), 160);  // above
            EXPECT_LT(centreX(placed[3]), 240);  // left of it
            EXPECT_EQ(placed[4], Library::CRect());
        });
}

// Over seeded random views of Monaco (position, height, rotation and tilt), the place names placed in a frame never
// cover each other, and most views place some.
TEST_F(CityNamesTest, NoTwoPlacedNamesOverlapOverRandomViews)
{
    std::mt19937 random(85);
    int viewsWithNames = 0;
    constexpr int kViews = 16;
    for (int view = 0; view < kViews; ++view)
    {
        const MorvaTest::RandomLook look =
            MorvaTest::NextLook(random, kMonacoCentre, 1500.0, 1000.0, 1500.0f, 14000.0f);
        SCOPED_TRACE(testing::Message() << "view " << view << " at " << look.centre.lX << ", " << look.centre.lY
                                        << " from " << look.height << ", rotation " << look.rotation << ", tilt "
                                        << look.tilt);
        OnEngine([&] { MorvaTest::Apply(View(), look); });
        Frames(10);
        OnEngine(
            [&]
            {
                const std::vector<Map::CScreenLabel> names = PlacedNames();
                viewsWithNames += names.empty() ? 0 : 1;
                for (const auto& [a, b] : MorvaTest::OverlappingPairs(names))
                    ADD_FAILURE() << "names " << a << " and " << b << " overlap";
            });
    }
    EXPECT_GE(viewsWithNames, kViews / 2);
}

// The map's rank of a place, biggest first: the builder makes a capital of a city or town a capital, gives hamlets
// the villages' type, boroughs the suburbs' and neighbourhoods the quarters', so the map cannot rank within those
// pairs.
int MapRankOf(const Place& place)
{
    static const std::map<std::string, int> kRanks = {{"city", 1},    {"town", 2},         {"suburb", 3},
                                                      {"borough", 3}, {"village", 4},      {"hamlet", 4},
                                                      {"quarter", 5}, {"neighbourhood", 5}};
    const int rank = kRanks.at(place.kind);
    return place.capital && rank <= 2 ? 0 : rank;
}

// Random views around where an extract's places gather (Singapore's bay front has no place node).
struct PlaceViews
{
    const char* name;
    const char* iso;
    Library::DOUBLEPOSITION centre;
    double east;  // how far from the centre the views look, in map units
    double north;
};

class PlaceNamesOnExtractsTest : public CityNamesTest, public testing::WithParamInterface<PlaceViews>
{
protected:
    void SetUp() override
    {
        CityNamesTest::SetUp();
        if (HasFatalFailure() || std::string(GetParam().iso) == "mco")
            return;
        LoadExtractMap({GetParam().name, GetParam().iso});
    }
};

// Over seeded random views, each name placed stands at a named place node of the extract; and a place on screen
// whose type shows at the camera's height and whose name is not placed would find no room for it either once the
// names of the places the map ranks lower are taken away: no name is dropped for a lesser one.
TEST_P(PlaceNamesOnExtractsTest, NoPlaceLosesItsNameToALesserOne)
{
    const std::vector<Place> places = PlacesOf(GetParam().name);
    const auto placeAt = [&](const Library::LONGPOSITION& at) -> const Place*
    {
        for (const Place& place : places)
            if (std::abs(place.x - at.lX) <= 1 && std::abs(place.y - at.lY) <= 1)
                return &place;
        return nullptr;
    };
    std::mt19937 random(185);
    size_t unplaced = 0;
    size_t placedCount = 0;
    constexpr int kViews = 32;
    for (int view = 0; view < kViews; ++view)
    {
        const MorvaTest::RandomLook look =
            MorvaTest::NextLook(random, GetParam().centre, GetParam().east, GetParam().north, 1500.0f, 14000.0f);
        SCOPED_TRACE(testing::Message() << "view " << view << " from " << look.height);
        OnEngine([&] { MorvaTest::Apply(View(), look); });
        Frames(10);
        int lod = 0;
        OnEngine([&] { lod = View().GetLod(); });
        const std::multimap<std::string, const Map::CCityCenterData*> records = Records(GetParam().iso, lod);
        OnEngine(
            [&]
            {
                const std::vector<Map::CScreenLabel> names = PlacedNames();
                placedCount += names.size();
                // Each name placed stands at a named place of the extract.
                for (const Map::CScreenLabel& name : names)
                    EXPECT_NE(placeAt(name.GetPosition()), nullptr)
                        << "a name at " << name.GetPosition().lX << ", " << name.GetPosition().lY
                        << " where the extract has no place";
                const Map::CCollectionRegion& region = View().GetCanvasView().GetCollectionRegion(0ul);
                const float height = Map::CameraHeightKm(View());
                // The layer hands on the names within its radius around the camera and twice its visible area.
                const Map::ProximityCheck near(View().GetViewCamera().GetPosition().l(),
                                               CityLayer()->GetMaxVisibleRadius());
                Library::LONGRECT around = CityLayer()->GetVisibleArea();
                around.Scale(2.0f);
                for (const Place& place : places)
                {
                    const auto [first, last] = records.equal_range(place.name);
                    const auto record = std::find_if(first, last,
                                                     [&](const auto& entry)
                                                     {
                                                         const Library::LONGPOSITION& at =
                                                             entry.second->m_SurfacePosition.GetPosition();
                                                         return placeAt(at) == &place;
                                                     });
                    if (record == last)
                        continue;
                    const Map::CCityCenterData& data = *record->second;
                    const Map::CityCenterTypeSettings& type =
                        CityLayer()->GetTypeSettings()[static_cast<size_t>(data.m_eCityType)];
                    Library::Point2 anchor;
                    const Library::LONGPOSITION& at = data.m_SurfacePosition.GetPosition();
                    if (!type.m_Config.ShowsAt(height) || !near.IsVisible(at) || !around.IsPointInside(at.lX, at.lY) ||
                        !View().GeoToScreen(anchor, data.m_SurfacePosition.GetSurfacePoint(View())) || anchor.x < 0 ||
                        anchor.y < 0 || anchor.x > 480 || anchor.y > 320 ||
                        std::any_of(names.begin(), names.end(),
                                    [&](const Map::CScreenLabel& name)
                                    { return placeAt(name.GetPosition()) == &place; }))
                        continue;
                    ++unplaced;
                    Map::CCollectionRegion withoutLesser = region;
                    std::vector<const Map::CScreenLabel*> lesser;
                    for (const Map::CScreenLabel& name : names)
                    {
                        const Place* other = placeAt(name.GetPosition());
                        if (other == nullptr || MapRankOf(*other) <= MapRankOf(place))
                            continue;
                        lesser.push_back(&name);
                        std::erase_if(withoutLesser.m_vecRects,
                                      [&](const Library::TRect<float>& taken)
                                      {
                                          return Library::CRect(static_cast<int32_t>(taken.left),
                                                                static_cast<int32_t>(taken.top),
                                                                static_cast<int32_t>(taken.right),
                                                                static_cast<int32_t>(taken.bottom)) == name.GetRect();
                                      });
                    }
                    Map::CCityCenterView label(&type, &data);
                    const Library::CRect room = label.UpdateLabels(anchor, View(), withoutLesser, lod >= 2);
                    if (room == Library::CRect())
                        continue;
                    std::string takers;
                    for (const Map::CScreenLabel* name : lesser)
                    {
                        const Library::CRect& r = name->GetRect();
                        if (r.left < room.right && room.left < r.right && r.top < room.bottom && room.top < r.bottom)
                            takers += " " + placeAt(name->GetPosition())->kind + " " +
                                      placeAt(name->GetPosition())->name + ";";
                    }
                    ADD_FAILURE() << place.kind << " " << place.name
                                  << " has room for its name once the names of lesser places are gone:" << takers;
                }
            });
    }
    std::printf("%s: %zu names placed over %d views; %zu places shown on screen without their name\n", GetParam().name,
                placedCount, kViews, unplaced);
}

INSTANTIATE_TEST_SUITE_P(Extracts, PlaceNamesOnExtractsTest,
                         testing::Values(PlaceViews{"monaco", "mco", kMonacoCentre, 1500.0, 1000.0},
                                         PlaceViews{"andorra", "and", {153782.0, 4253751.0}, 12000.0, 9000.0},
                                         PlaceViews{"krems", "aut", {1563931.0, 4841173.0}, 4000.0, 1500.0},
                                         PlaceViews{"north-bayreuth", "deu", {1154745.0, 5000541.0}, 6000.0, 3500.0},
                                         PlaceViews{"liechtenstein", "lie", {954580.0, 4710699.0}, 6000.0, 9000.0},
                                         PlaceViews{"baltimore", "usa", {-7657436.0, 3928699.0}, 3500.0, 2000.0},
                                         PlaceViews{"moscow", "rus", {3761793.0, 5582226.0}, 1500.0, 1000.0}),
                         [](const testing::TestParamInfo<PlaceViews>& info)
                         { return MorvaTest::TestName(info.param.name); });

// Labels of lower priority values win contested places: the capital's style has the lowest of the places, so Monaco
// keeps its name among the districts around it.
TEST_F(CityNamesTest, TheCapitalKeepsItsNameAmongItsDistricts)
{
    const Place monaco = []
    {
        for (const Place& place : PlacesOf("monaco"))
            if (place.kind == "city" && place.name == "Monaco")
                return place;
        return Place{};
    }();
    ASSERT_EQ(monaco.name, "Monaco");
    LookDown(kMonacoCentre, 3000.0f);
    Frames(16);
    OnEngine(
        [&]
        {
            const std::vector<Map::CScreenLabel> names = PlacedNames();
            EXPECT_GT(names.size(), 5u);
            EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                    [&](const Map::CScreenLabel& name) {
                                        return std::abs(name.GetPosition().lX - monaco.x) <= 1 &&
                                               std::abs(name.GetPosition().lY - monaco.y) <= 1;
                                    }));
        });
}

// Monaco's place names from 3 km above, on OpenGL ES 3 and 2.
class GLCityNamesPictureTest : public CityNamesTest
{
};

TEST_F(GLCityNamesPictureTest, MonacoPlaceNames)
{
    LookDown(kMonacoCentre, 3000.0f);
    Frames(16);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapLabels/Groups/World/City/Pictures/monaco-names.png",
        IsES3() ? "monaco-names" : "monaco-names-es2"));
}
}  // namespace
