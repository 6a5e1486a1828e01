/*
 * Passes one POI with texts at and over the limits through KeepStorablePoiTexts, which edits the
 * list in place and adds to the counts in Skipped.
 */
#include "MapBuilder/Output/PoiTree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
TEST(PoiTreeTest, TextsANameRecordCannotHoldAndDetailsPastTheRecordsEntriesAreLeftOutAndCounted)
{
    MapBuilder::Poi poi;
    // The 255-byte name just fits and the 256-byte one does not. The French one is not valid
    // UTF-8, as 0x28 cannot follow 0xC3.
    poi.names = {{"und", std::string(255, 'a')}, {"eng", std::string(256, 'b')}, {"fre", "\xC3\x28"}, {"ita", "Museo"}};
    poi.brand = std::string(300, 'c');
    poi.details.assign(260, {13, "+377"});
    poi.details.front().second = std::string(256, 'd');
    std::vector<MapBuilder::Poi> pois{poi};
    MapBuilder::Skipped skipped;

    MapBuilder::KeepStorablePoiTexts(pois, skipped);
    EXPECT_EQ(pois[0].names, (std::vector<MapBuilder::Name>{{"und", std::string(255, 'a')}, {"ita", "Museo"}}));
    EXPECT_TRUE(pois[0].brand.empty());
    // 255 entries: one for the Italian name, 254 details.
    EXPECT_EQ(pois[0].details.size(), 254u);
    // Six details go: the 256-byte one, then 5 of the other 259, as 254 fit.
    EXPECT_EQ(skipped.tags, (std::map<std::string, uint64_t>{
                                {"name (no room)", 2}, {"brand (no room)", 1}, {"detail (no room)", 6}}));
}
}  // namespace
