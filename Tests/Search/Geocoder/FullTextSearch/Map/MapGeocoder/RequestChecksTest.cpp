/*
 * Puts a table of request setups through CheckRequestBoundary and CheckRequestRegion together.
 * Each case starts from a fresh request, applies its setter and asks both checks about a map of
 * the USA; one refusal among the answers is enough to count the setup as limiting.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/RequestChecks.h"

#include "Search/Source/Search/Geocoder/CSearchRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Each filter of a request keeps some map out; a request without one passes every map.
namespace
{
struct FilterCase
{
    std::string name;
    std::function<void(Search::CSearchRequest&)> set;
    bool limits;
};

TEST(RequestChecksTest, EveryFilterLimitsTheMapsAndNoFilterPassesEveryMap)
{
    const std::vector<FilterCase> cases = {
        {"none", [](Search::CSearchRequest&) {}, false},
        {"countries", [](Search::CSearchRequest& r) { r.SetCountryFilter({Library::CIso("mco")}); }, true},
        {"Europe", [](Search::CSearchRequest& r) { r.SetRegionFilter(Search::CSearchRequest::Europe); }, true},
        {"America", [](Search::CSearchRequest& r) { r.SetRegionFilter(Search::CSearchRequest::America); }, true},
        {"boundary",
         [](Search::CSearchRequest& r) { r.SetBoundary(Library::LONGRECT(742000, 4375000, 743000, 4374000)); }, true},
        {"empty boundary", [](Search::CSearchRequest& r) { r.SetBoundary(Library::LONGRECT(1, 0, 0, 1)); }, false},
    };
    // One region could pass a region filter by chance, so the map is tried with neither flag, the
    // first alone and the second alone.
    const std::vector<Search::MapRegion> regions = {{}, {true, false}, {false, true}};
    // Its right edge, -7300000, lies west of the boundary case's left edge, 742000, so the two
    // cannot overlap. The empty boundary has left 1 beyond right 0 and must refuse nothing.
    const Library::LONGRECT far = {-7400000, 4100000, -7300000, 4000000};
    for (const FilterCase& c : cases)
    {
        Search::CSearchRequest request("Rue");
        c.set(request);
        bool passesEvery = Search::CheckRequestBoundary(request, far);
        for (const Search::MapRegion& region : regions)
            passesEvery = passesEvery && Search::CheckRequestRegion(request, Library::CIso("usa"), region);
        EXPECT_EQ(!passesEvery, c.limits) << c.name;
    }
}
}  // namespace
