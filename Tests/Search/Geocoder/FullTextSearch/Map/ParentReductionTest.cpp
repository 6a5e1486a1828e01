#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ParentReduction.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"

#include "MapWriter/Search/SearchIndexBuilder.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace Type = Search::SearchData;

// A hit's entry and the parent chained in: its place in the parents' list.
struct Kept
{
    uint32_t entry;
    uint32_t link;

    bool operator==(const Kept&) const = default;
};

void PrintTo(const Kept& kept, std::ostream* out)
{
    *out << kept.entry << "->" << kept.link;
}

struct ReduceCase
{
    std::string name;
    Type::Type type;
    Type::Type parentType;
    std::vector<std::vector<uint32_t>> parentsOfEntry;  // per entry 0, 1, ...: its parents' entries
    std::vector<Kept> kept;
};

class ParentReductionTest : public MorvaTest::SearchPackFixture
{
};

// Parents 0 (chain cost 0.5) and 1 (0.25) of the list, of entries 10 and 20; each hit of entry e costs e / 10.
TEST_F(ParentReductionTest, HitsKeepTheParentsTheListHoldsInTheirOrder)
{
    MapWriter::SearchIndexBuilder builder(11, {"und"}, 1);
    builder.Index().hierarchy[2] = std::vector<uint8_t>{};
    builder.Index().hierarchy[3] = std::vector<uint8_t>{2};
    builder.Index().hierarchy[4] = std::vector<uint8_t>{3};
    const auto search = Search::CFullTextSearch::Open(WritePack(builder.LayOut().pack), Library::CIso("mco"));
    const std::vector<ReduceCase> cases = {
        {"address points chained to one street each, one street not listed",
         Type::AddressPoint,
         Type::Street,
         {{10}, {30}, {20}, {10}},
         {{0, 0}, {2, 1}, {3, 0}}},
        // Every street of an address point is chained: the first hit kept twice comes before the next hit.
        {"an address point of two streets",
         Type::AddressPoint,
         Type::Street,
         {{10, 20}, {20}, {30}},
         {{0, 0}, {0, 1}, {1, 1}}},
        {"address points of no listed street", Type::AddressPoint, Type::Street, {{30}, {40}}, {}},
        // A street takes the first city the list holds.
        {"streets of two cities",
         Type::Street,
         Type::City,
         {{30, 20, 10}, {10, 20}, {40}, {20}},
         {{0, 1}, {1, 0}, {3, 1}}},
    };
    std::vector<Search::CExtendedTokenAttributes> parents(2);
    parents[0].m_target = 10;
    parents[0].m_chainCost = 0.5f;
    parents[1].m_target = 20;
    parents[1].m_chainCost = 0.25f;
    const std::atomic<bool> cancel{false};
    for (const ReduceCase& c : cases)
    {
        Search::CMergedTokenParentsCache entry;
        std::vector<Search::CExtendedTokenAttributes> hits;
        for (uint32_t e = 0; e < c.parentsOfEntry.size(); ++e)
        {
            Search::CReducedTokenAttributes& hit = entry.m_tokens.emplace_back();
            hit.m_target = e;
            hit.m_nameVariant = 0;
            hit.m_cost = float(e) / 10;
            hits.emplace_back(hit);
            const auto first = static_cast<uint32_t>(entry.m_parentIndices[0].size());
            entry.m_parentIndices[0].insert(entry.m_parentIndices[0].end(), c.parentsOfEntry[e].begin(),
                                            c.parentsOfEntry[e].end());
            entry.m_parentRanges[0].emplace_back(first, static_cast<uint32_t>(c.parentsOfEntry[e].size()));
        }
        const bool left = Search::Reduce(*search, c.type, c.parentType, 0, parents, entry, hits, cancel);
        std::vector<Kept> kept;
        for (const Search::CExtendedTokenAttributes& hit : hits)
        {
            kept.push_back({hit.m_target, hit.m_parentLinks[0]});
            // The parent's chain cost is added to the hit's own.
            if (hit.m_parentLinks[0] < parents.size())
            {
                EXPECT_EQ(hit.m_chainCost, float(hit.m_target) / 10 + parents[hit.m_parentLinks[0]].m_chainCost)
                    << c.name;
            }
        }
        EXPECT_EQ(left, !c.kept.empty()) << c.name;
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}
}  // namespace
