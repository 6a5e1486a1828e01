// Admission into the cells of the collection grid: each cell keeps the 16 best requests of the frame, whatever the
// order in which they arrive, and hands the others back at once.
#include "Map/Source/Map/Groups/World/Collections/CCollectionBuckets.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
using Map::CDrawPosition;
using Map::ECollectionGroup;

class CNoDraw : public Map::CCollectionDraw
{
public:
    void UpdateAndDraw(C3DMapView& /*view*/, Map::CCollectionRegion& /*region*/, bool /*bDraw*/) override {}
};

CDrawPosition Request(Map::CCollectionDraw& draw, int priority, ECollectionGroup group = ECollectionGroup::Poi,
                      Library::LONGPOSITION position = {742000, 4373000})
{
    return CDrawPosition{position, group, priority, &draw};
}

std::vector<Map::CCollectionDraw*> Draws(const std::vector<CDrawPosition>& requests)
{
    std::vector<Map::CCollectionDraw*> draws;
    for (const CDrawPosition& request : requests)
        draws.push_back(request.m_pDraw);
    return draws;
}

TEST(CollectionBucketsTest, TheSameLabelTwiceIsHandedBack)
{
    Map::CCollectionBuckets buckets;
    CNoDraw first;
    CNoDraw second;
    EXPECT_EQ(buckets.Admit(Request(first, 3), 7, false), nullptr);
    EXPECT_EQ(buckets.Admit(Request(second, 3), 7, false), &second);
    // Another priority, group or position is another label.
    CNoDraw other;
    EXPECT_EQ(buckets.Admit(Request(other, 4), 7, false), nullptr);
    EXPECT_EQ(Draws(buckets.Bucket(7)), (std::vector<Map::CCollectionDraw*>{&first, &other}));
}

// Sixteen requests of the priorities 2, 4 ... 32 and a seventeenth: the one that sorts last is handed back when the
// seventeenth arrives, or the seventeenth itself when it sorts last; with every label drawn all seventeen stay.
TEST(CollectionBucketsTest, AFullCellKeepsItsSixteenBest)
{
    const struct
    {
        const char* name;
        int newcomer;
        bool unlimited;
        int handedBack;  // the priority handed back, -1 none
    } cases[] = {
        {"the newcomer sorts first", 0, false, 32},
        {"the newcomer sorts in between", 9, false, 32},
        {"the newcomer sorts last", 33, false, 33},
        {"every label drawn", 0, true, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Map::CCollectionBuckets buckets;
        std::vector<CNoDraw> draws(18);
        for (int k = 1; k <= 16; ++k)
            ASSERT_EQ(buckets.Admit(Request(draws[static_cast<size_t>(k)], 2 * k), 0, c.unlimited), nullptr);
        CNoDraw newcomer;
        Map::CCollectionDraw* back = buckets.Admit(Request(newcomer, c.newcomer), 0, c.unlimited);
        if (c.handedBack < 0)
            EXPECT_EQ(back, nullptr);
        else if (c.handedBack == c.newcomer)
            EXPECT_EQ(back, &newcomer);
        else
            EXPECT_EQ(back, &draws[static_cast<size_t>(c.handedBack / 2)]);
        EXPECT_EQ(buckets.Bucket(0).size(), c.unlimited ? 17u : 16u);
        EXPECT_TRUE(std::is_sorted(buckets.Bucket(0).begin(), buckets.Bucket(0).end()));
    }
}

// Seeded random requests into one cell, in two orders: the cell ends with the same 16, the best by group, priority,
// longitude and latitude.
TEST(CollectionBucketsTest, TheBestSixteenWhateverTheOrderOfArrival)
{
    std::mt19937 random(85);
    std::uniform_int_distribution<int> group(4, 14);
    std::uniform_int_distribution<int> priority(0, 20);
    std::uniform_int_distribution<int32_t> offset(0, 999);
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        std::vector<CNoDraw> draws(60);
        std::vector<CDrawPosition> requests;
        for (CNoDraw& draw : draws)
            requests.push_back(Request(draw, priority(random), static_cast<ECollectionGroup>(group(random)),
                                       {742000 + offset(random), 4373000 + offset(random)}));
        std::vector<CDrawPosition> best = requests;
        std::stable_sort(best.begin(), best.end());
        best.erase(std::unique(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.IsEquivalent(b); }),
                   best.end());
        best.resize(std::min<size_t>(best.size(), 16));

        for (int order = 0; order < 2; ++order)
        {
            std::shuffle(requests.begin(), requests.end(), random);
            Map::CCollectionBuckets buckets;
            size_t handedBack = 0;
            for (const CDrawPosition& request : requests)
                handedBack += buckets.Admit(request, 143, false) != nullptr ? 1u : 0u;
            ASSERT_EQ(buckets.Bucket(143).size(), best.size());
            EXPECT_EQ(handedBack, requests.size() - best.size());
            for (size_t k = 0; k < best.size(); ++k)
                EXPECT_TRUE(buckets.Bucket(143)[k].IsEquivalent(best[k])) << k;
        }
    }
}

TEST(CollectionBucketsTest, MovedInBucketOrderAndEmptied)
{
    Map::CCollectionBuckets buckets;
    CNoDraw a;
    CNoDraw b;
    CNoDraw c;
    buckets.Admit(Request(a, 1), 100, false);
    buckets.Admit(Request(b, 9), 3, false);
    buckets.Admit(Request(c, 0), 100, false);
    std::vector<CDrawPosition> list;
    buckets.MoveInto(list);
    EXPECT_EQ(Draws(list), (std::vector<Map::CCollectionDraw*>{&b, &c, &a}));
    EXPECT_TRUE(buckets.Bucket(3).empty());
    EXPECT_TRUE(buckets.Bucket(100).empty());
}
}  // namespace
