#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiCategorySearch.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Support/Library/ScopedCommonPool.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// The POIs of categories from the map data, with the map manager running and no map loaded.
namespace
{
using namespace std::chrono_literals;

class PoiCategorySearchTest : public MorvaTest::MapManagerFixture
{
protected:
    const MorvaTest::ScopedCommonPool m_commonPool;
};

// The square around the position grows through the map reader's answers, never waiting on them, and ends at the
// world's size when no map holds a POI.
TEST_F(PoiCategorySearchTest, ThePoisAroundAPositionWhereNoMapHoldsAnyEndEmpty)
{
    auto id = std::make_shared<Search::COfflineSearchResultId>();
    id->m_type = Search::SearchData::PoiCategory;
    Library::CFuture<Search::PoiCategorySearch::Pois> pois = Search::PoiCategorySearch::getPois(
        m_manager->Facade(), {}, Search::CDetailRequest(id, Library::LONGPOSITION(742500, 4373500)),
        Library::LONGRECT::Invalid);
    ASSERT_EQ(pois.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_TRUE(pois.GetValue().empty());
    // Without a position and a rectangle there is no square to search.
    EXPECT_TRUE(Search::PoiCategorySearch::getPois(m_manager->Facade(), {}, Search::CDetailRequest(id),
                                                   Library::LONGRECT::Invalid)
                    .GetValue()
                    .empty());
}
}  // namespace
