/*
 * Tests the parts of the reverse geocoder one by one, without a map or a thread pool: the cache of
 * selections, the result and detail objects, and the functions that choose a result and measure
 * along a road. The results are built without a road, so a test knows them by their distance or by
 * the handle itself. Positions are given longitude first, in hundred-thousandths of a degree:
 * 742460 is 7.4246 degrees.
 */
#include "Search/Source/Search/ReverseGeocoder/CReverseSearchDetail.h"
#include "Search/Source/Search/ReverseGeocoder/CReverseSearchResult.h"
#include "Search/Source/Search/ReverseGeocoder/CSelectionCache.h"
#include "Search/Source/Search/ReverseGeocoder/SelectionRanking.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// An id of the type Road that names no road. The cache takes it as part of a key, whereas it
// throws on a default-built id.
const MapReader::CObjectId kNoRoad = MapReader::CreateEmptyId(MapReader::EIdType::Road);

Search::IReverseSearchResult::Handle Roadless(double distance)
{
    return std::make_shared<Search::CReverseSearchResult>(nullptr, distance, Library::LONGPOSITION(0, 0), 1, nullptr,
                                                          nullptr);
}

TEST(SelectionCacheTest, TheTwentyFirstKeyEmptiesTheCacheBeforeItIsStored)
{
    Search::CSelectionCache cache;
    // The keys differ in x alone. Twenty entries fit; the key with x = 20 drops all of them and is
    // then stored, so the size goes from 20 to 1 rather than staying at 20 as it would if just the
    // oldest made way.
    for (int32_t x = 0; x < 20; ++x)
        cache.Set(Library::LONGPOSITION(x, 0), kNoRoad, 0, Roadless(1.0));
    EXPECT_EQ(cache.Size(), 20u);
    const auto last = Roadless(2.0);
    cache.Set(Library::LONGPOSITION(20, 0), kNoRoad, 0, last);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Get(Library::LONGPOSITION(20, 0), kNoRoad).m_result, last);
    EXPECT_EQ(cache.Get(Library::LONGPOSITION(0, 0), kNoRoad).m_result, nullptr);
}

TEST(SelectionCacheTest, AStoreBegunBeforeAClearIsDropped)
{
    Search::CSelectionCache cache;
    const Library::LONGPOSITION at(742460, 4373840);
    // Get hands out the cache's generation on a miss too. A caller keeps it while it computes and
    // passes it to Set, which can then tell that a clear came in between.
    const uint64_t generation = cache.Get(at, kNoRoad).m_nGeneration;
    cache.ClearCache();  // the map was released while the selection ran
    cache.Set(at, kNoRoad, generation, Roadless(1.0));
    EXPECT_EQ(cache.Size(), 0u);
    cache.Set(at, kNoRoad, 0, nullptr);
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(SelectionCacheTest, AnInvalidIdThrowsTheReason)
{
    Search::CSelectionCache cache;
    EXPECT_THROW(cache.Get(Library::LONGPOSITION(0, 0), MapReader::CObjectId()), std::logic_error);
}

TEST(ReverseSearchResultTest, UpdatesMoveTheResultButKeepItsDistanceAndARoadlessResultHasNoDescription)
{
    const auto result =
        std::make_shared<Search::CReverseSearchResult>(nullptr, 7.5, Library::LONGPOSITION(1, 2), 3, nullptr, nullptr);
    // Until UpdateData gives one, the referenced position is the invalid one, not the position of
    // the result.
    EXPECT_EQ(result->GetReferencedPosition(), Library::LONGPOSITION::Invalid);
    result->UpdateData(Library::LONGPOSITION(4, 5), Library::LONGPOSITION(6, 7), 8);
    EXPECT_EQ(result->GetPosition(), Library::LONGPOSITION(4, 5));
    EXPECT_EQ(result->GetReferencedPosition(), Library::LONGPOSITION(6, 7));
    EXPECT_EQ(result->GetGeometrySnapIndex(), 8);
    // UpdateData takes no distance, so the 7.5 from the construction stays although the position
    // has moved.
    EXPECT_EQ(result->GetDistance(), 7.5);
    Library::CFuture<Search::IReverseSearchDetail::Ptr> description = result->GetDescription();
    // With no road to describe, the future is ready at once and holds null, so a caller must check
    // the value and not just wait for it.
    ASSERT_TRUE(description.IsReady());
    EXPECT_EQ(description.GetValue(), nullptr);
}

TEST(TopMostSelectionTest, AnEmptySetHasNoneAndWithoutAPreferredRoadTheNearestIsChosen)
{
    EXPECT_EQ(Search::TopMostSelection({}, kNoRoad), nullptr);
    const auto near = Roadless(3.0);
    // The nearest stands in the middle, so that taking simply the first or the last would fail.
    const Search::RankedSelections ranked{Roadless(10.0), near, Roadless(5.0)};
    EXPECT_EQ(Search::TopMostSelection(ranked, kNoRoad), near);
}

TEST(DistanceFromStartOfRoadTest, ThePositionIsMeasuredAlongTheRoad)
{
    //   A(0,0) ---- B(1000,0) ---- C(2000,0)      P above the middle of B-C
    const std::vector<Library::LONGPOSITION> road{{0, 0}, {1000, 0}, {2000, 0}};
    double fromStart = 0.0;
    double length = 0.0;
    Search::DistanceFromStartOfRoad(road, Library::LONGPOSITION(1500, 0), fromStart, length);
    // On a sphere of the earth's mean radius 0.01 degree along the equator, 1000 units, is about
    // 1111.95 m. The road has two such segments, and the position lies one and a half of them from
    // A.
    EXPECT_NEAR(length, 2 * 1111.95, 1.0);
    EXPECT_NEAR(fromStart, 1.5 * 1111.95, 1.0);

    // A single point makes no segment: the length is 0 and the distance from the start is the
    // largest double, which a caller must not take for a measured one.
    Search::DistanceFromStartOfRoad({{0, 0}}, Library::LONGPOSITION(0, 0), fromStart, length);
    EXPECT_EQ(fromStart, std::numeric_limits<double>::max());
    EXPECT_EQ(length, 0.0);
}

TEST(ReverseSearchDetailTest, TheDisplayTextsJoinStreetNumbersAndCity)
{
    struct Case
    {
        const char* street;
        const char* left;
        const char* right;
        const char* city;
        const char* roadNumbers;
        const char* main;
        const char* location;
    };
    // One missing house number shows as a dash, two missing ones leave the numbers out altogether.
    // A street that is just the road numbers gets a middle dot for the bar in the main text and is
    // left out of the location text. The expected literal is split after \xB7 because the escape
    // would otherwise read on into the hex digits of "D6007".
    const Case cases[] = {
        {"Rue Grimaldi", "12", "15", "Monaco", "", "Rue Grimaldi 12/15, Monaco", "Rue Grimaldi 12/15, Monaco"},
        {"Rue Grimaldi", "", "15", "", "", "Rue Grimaldi -/15", "Rue Grimaldi -/15"},
        {"Rue Grimaldi", "", "", "Monaco", "", "Rue Grimaldi, Monaco", "Rue Grimaldi, Monaco"},
        {"", "", "", "Monaco", "", "Monaco", "Monaco"},
        {"M6|D6007", "", "", "Monaco", "M6|D6007", "M6\xC2\xB7" "D6007, Monaco", "Monaco"},
        {"", "", "", "", "", "", ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.main);
        Search::CReverseSearchDetail detail;
        detail.SetName(Search::Street, test.street);
        detail.SetName(Search::NumberLeft, test.left);
        detail.SetName(Search::NumberRight, test.right);
        detail.SetName(Search::City, test.city);
        detail.SetName(Search::RoadNumbers, test.roadNumbers);
        EXPECT_EQ(std::string(detail.GetMainText().GetBuffer()), test.main);
        EXPECT_EQ(std::string(detail.GetLocationText().GetBuffer()), test.location);
    }
    // A type number outside the named ones gives an empty text instead of failing.
    EXPECT_TRUE(Search::CReverseSearchDetail().GetName(static_cast<Search::ReverseSearchResultType>(7)).IsEmpty());
}
}  // namespace
