// The buildings of every built extract read back through the engine's map reader against the extract read by
// libosmium alone: the map holds all but a few of the extract's closed "building" ways (those the builder leaves out,
// whose outline is no simple polygon), each with its own points, and the height its tags give.
#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include "Support/AreaReference/OsmBuildings.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace Ref = MorvaTest::AreaReference;

// Heights in centimetres; -1 in both fields stands for a building without a height.
struct MapBuilding
{
    int bottom = -1;
    int top = -1;
};

template <class T> T Take(Library::CFuture<T> future)
{
    EXPECT_EQ(future.WaitFor(std::chrono::minutes(1)), Library::EFutureStatus::Ready);
    return future.GetValue();
}

using Outline = std::vector<std::pair<int32_t, int32_t>>;  // the ring's points in ascending order

class ExtractBuildingsTest : public MorvaTest::EngineFixture,
                             public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        MorvaTest::CopyBuiltMaps(GetParam(), m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(GetParam().code)}));
    }

    // Keys each building by its sorted points, so the ring's starting point and direction don't
    // matter when the test looks up an outline from the extract. Buildings with identical points
    // share one entry, and the last one read wins.
    std::map<Outline, MapBuilding> MapBuildings() const
    {
        std::map<Outline, MapBuilding> buildings;
        const Library::LONGRECT box = m_manager->GetMap(Library::CIso(GetParam().code))->GetMapRectangle();
        auto tiles = Take(Facade().Get2DCity(box, MapReader::Lod(0)));
        // A null tile list yields an empty result here instead of a crash; the test's share of
        // found buildings then fails for any extract with more than one building.
        for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            const Library::LONGRECT& area = tile->GetArea();
            auto records = Take(tile->GetData());
            for (auto building = records->GetNext(); building; building = records->GetNext())
            {
                Outline outline;
                // Points are relative to the tile's left bottom corner: with a left edge of
                // 742000, an x of 35 becomes 742035. The points of all rings go into one outline,
                // so a building with a hole doesn't match a way that has only the outer ring.
                for (const auto& ring : building->GetPolygons())
                    for (const Library::LONGPOSITION& p : ring)
                        outline.emplace_back(area.lLeft + p.lX, area.lBottom + p.lY);
                std::sort(outline.begin(), outline.end());
                buildings[outline] = {building->GetBottom(), building->GetTop()};
            }
        }
        return buildings;
    }
};

TEST_P(ExtractBuildingsTest, EveryBuildingOfTheExtractIsInTheMapWithTheHeightOfItsTags)
{
    const std::vector<Ref::OsmBuilding> extract = Ref::ReadOsmBuildings(MorvaTest::ExtractFile(GetParam()).string());
    const std::map<Outline, MapBuilding> map = MapBuildings();
    size_t found = 0;
    size_t heights = 0;
    for (const Ref::OsmBuilding& building : extract)
    {
        // Built the same way as the map's keys: rounded to whole units, then sorted. Sorting keeps
        // duplicates, so a single differing or repeated point is enough to miss the entry.
        Outline outline;
        for (const Ref::Point& p : building.ring)
            outline.emplace_back(static_cast<int32_t>(std::lround(p[0])), static_cast<int32_t>(std::lround(p[1])));
        std::sort(outline.begin(), outline.end());
        const auto at = map.find(outline);
        // A missing building is no failure by itself; the share found is judged after the loop.
        if (at == map.end())
            continue;
        ++found;
        SCOPED_TRACE("way " + std::to_string(building.way));
        if (const std::optional<double> metres = Ref::TaggedHeight(building))
        {
            ++heights;
            EXPECT_EQ(at->second.bottom, 0);
            // Metres to centimetres: 12.5 gives 1250. Rounding is needed because 8.2 * 100 comes
            // out just below 820 in floating point and a cast would give 819.
            EXPECT_EQ(at->second.top, static_cast<int>(std::lround(*metres * 100)));
        }
        else
        {
            // Without a height from the tags the map must say so, not supply a default height.
            EXPECT_EQ(at->second.bottom, -1);
            EXPECT_EQ(at->second.top, -1);
        }
    }
    std::printf("%s: %zu of %zu buildings in the map (%zu with heights), %zu in the map\n", GetParam().name, found,
                extract.size(), heights, map.size());
    // Integer arithmetic rounds the limit down: of 250 buildings 247 must be found, so three may
    // be missing.
    EXPECT_GE(found, extract.size() * 99 / 100);
    EXPECT_GE(map.size(), found);
}
// One test per built extract. TestName supplies the suffix, as googletest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Extracts, ExtractBuildingsTest, ::testing::ValuesIn(MorvaTest::kBuiltExtracts),
                         [](const ::testing::TestParamInfo<MorvaTest::BuiltExtract>& info)
                         { return MorvaTest::TestName(info.param.name); });
}  // namespace
