#include "Support/AddressReference/OsmAddresses.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/RoadReference/OsmRoads.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The streets of every extract's map where the search puts them, checked against the extract's named highways
// read with libosmium: a street result stands on a node of a way of its name, and its detail's box holds it and
// lies within the ways of that name; a street of houses that no road of their street passes stands at one of them.
// The map's street entries hold that point themselves: the results need no road read.
namespace
{
using Line = std::vector<Library::LONGPOSITION>;

// The point is a node of one of the lines, as the map rounds positions (to 1e-5 degree).
bool OnANodeOf(const Library::LONGPOSITION& point, const std::vector<Line>& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&point](const Line& line)
                       {
                           return std::any_of(line.begin(), line.end(),
                                              [&point](const Library::LONGPOSITION& node) {
                                                  return std::abs(node.lX - point.lX) <= 1 &&
                                                         std::abs(node.lY - point.lY) <= 1;
                                              });
                       });
}

// The box of the lines, grown by a unit of the map's positions (1e-5 degree) for the builder's rounding.
Library::LONGRECT BoxOf(const std::vector<Line>& lines)
{
    Library::LONGRECT box = Library::LONGRECT::Invalid;
    for (const Line& line : lines)
    {
        for (const Library::LONGPOSITION& point : line)
            box.Grow(point.lX, point.lY);
    }
    return {box.lLeft - 1, box.lTop + 1, box.lRight + 1, box.lBottom - 1};
}

// The point is a house of the extract addressed to the street, as the map rounds positions.
bool AtAHouseOf(const Library::LONGPOSITION& point, const MorvaTest::AddressReference::OsmAddresses& osm,
                const std::string& street)
{
    return std::any_of(osm.addresses.begin(), osm.addresses.end(),
                       [&](const MorvaTest::AddressReference::OsmAddress& house)
                       {
                           return house.street == street &&
                                  std::abs(std::lround(house.at.longitude * 1e5) - point.lX) <= 1 &&
                                  std::abs(std::lround(house.at.latitude * 1e5) - point.lY) <= 1;
                       });
}

class ExtractStreetPointsTest : public MorvaTest::EngineFixture,
                                public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    ExtractStreetPointsTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    void SetUp() override
    {
        EngineFixture::SetUp();
        MorvaTest::CopyBuiltMaps(GetParam(), m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(GetParam().code)}));
    }
};

TEST_P(ExtractStreetPointsTest, AStreetResultStandsOnANodeOfAWayOfItsNameWithinItsDetailsBox)
{
    const auto names = MorvaTest::RoadReference::ReadOsmRoadNames(MorvaTest::ExtractFile(GetParam()).string()).lines;
    ASSERT_FALSE(names.empty());
    const MorvaTest::AddressReference::OsmAddresses osm =
        MorvaTest::AddressReference::ReadOsmAddresses(MorvaTest::ExtractFile(GetParam()).string());
    std::mt19937 random(107);
    size_t streets = 0;
    for (int pick = 0; pick < 40; ++pick)
    {
        const auto& [name, lines] = *std::next(names.begin(), static_cast<long>(random() % names.size()));
        SCOPED_TRACE(name);
        const Search::CGeocoderSearchResult found =
            TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(name))));
        for (const auto& result : found.m_results)
        {
            const auto& map = dynamic_cast<const Search::CMapSearchResult&>(*result);
            const auto* id = dynamic_cast<const Search::COfflineSearchResultId*>(map.m_id.get());
            if (!id || id->m_type != Search::SearchData::Street ||
                map.m_names[Search::SearchData::Street].GetBuffer() != name)
                continue;
            ++streets;
            if (!OnANodeOf(map.m_position, lines))
            {
                EXPECT_TRUE(AtAHouseOf(map.m_position, osm, name)) << map.m_position.lX << " " << map.m_position.lY;
                continue;
            }
            const Search::CGeocoderDetailResult detail =
                TakeInTime(Search().GetGeocoder()->GetDetail(Search::CDetailRequest(map.m_id)));
            ASSERT_EQ(detail.m_state, Search::Success);
            ASSERT_NE(detail.m_detail, nullptr);
            const Library::LONGRECT box = detail.m_detail->getRectangle();
            EXPECT_EQ(detail.m_detail->getPosition(), map.m_position);
            EXPECT_TRUE(box.IsPointInside(map.m_position.lX, map.m_position.lY));
            EXPECT_TRUE(BoxOf(lines).IncludesAllOf(box))
                << box.lLeft << " " << box.lTop << " " << box.lRight << " " << box.lBottom;
        }
    }
    EXPECT_GT(streets, 10u);
}

INSTANTIATE_TEST_SUITE_P(EveryExtract, ExtractStreetPointsTest, ::testing::ValuesIn(MorvaTest::kEveryBuiltExtract),
                         [](const ::testing::TestParamInfo<MorvaTest::BuiltExtract>& info)
                         {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
}  // namespace
