#include "MapReader/Source/MapReader/Tree/AreaRectangleReader.h"
#include "MapReader/Source/MapReader/Tree/LevelRectReader.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Query = std::function<Library::CFuture<std::vector<MapRectangleHandle>>(MapReader::IMapServices&)>;

// A map that the services list as loaded but whose files were let go (no header any more) is reported in the
// answer of a rectangle query, not dropped from it: a short answer would pass for a whole one.
TEST(HeaderlessMapQueryTest, AListedMapWithoutItsHeaderFailsTheRectangleQueryNamingTheMap)
{
    const Library::LONGRECT everything(-18000000, 9000000, 18000000, -9000000);
    const struct
    {
        const char* what;
        Query query;
    } cases[] = {
        {"road levels", [&](MapReader::IMapServices& services)
         { return MapReader::LevelRectReader::GetLevelRectangles(services, MapReader::Lod(0), false, everything); }},
        {"area cells", [&](MapReader::IMapServices& services)
         { return MapReader::AreaRectReader::GetAreaRectangles(services, MapReader::Lod(0), false, everything); }},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.what);
        MorvaTest::TestMapServices services;
        services.m_maps["deu"] = std::make_shared<MapReader::CMMFMap>(services);
        Library::CFuture<std::vector<MapRectangleHandle>> answer = entry.query(services);
        ASSERT_TRUE(ResolvesInTime(answer));
        ASSERT_TRUE(answer.HasException());
        EXPECT_EQ(MessageOf(answer.GetException()),
                  "deu: the map has no header, it was unloaded during the query");
    }
}
}  // namespace
