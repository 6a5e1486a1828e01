/*
 * Checks the walk over a k-d tree stored as an array of 32-bit words, which collects the leaves
 * whose rectangles meet a query. The trees are built with the map writer and wrapped in a root
 * node that carries the rectangle of the whole tree; IntersectLeafs then narrows that rectangle at
 * each split on the way down. Plain trees store split coordinates, while area trees store grid
 * steps from an origin.
 */
#include "MapReader/Source/MapReader/Map/KdTree.h"

#include "MapWriter/Trees/KdTree.h"
#include "Support/Library/CountryCodes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
using MapReader::KdTree::Tile;
using MapWriter::KdNode;

using MorvaTest::kGermany;
// Left, top, right, bottom, with y growing to the north, so top is the larger number.
const Library::LONGRECT kRoot(0, 1000, 1000, -1000);

//   y 1000 +------+------+
//          |  2   |  4   |
//      200 |------|      |       split x = 500; west split y = 200; east split y = -100 (stored negative)
//          |  1   |------| -100
//          |      |  3   |
//   -1000  +------+------+
//          0     500    1000
KdNode PlainTree()
{
    return KdNode::Split(false, 500, false, KdNode::Split(true, 200, false, KdNode::Leaf(1), KdNode::Leaf(2)),
                         KdNode::Split(true, 100, true, KdNode::Leaf(3), KdNode::Leaf(4)));
}

// Keeps the order of the tiles, so comparing payloads also checks the order of the walk.
std::vector<uint32_t> Payloads(const std::vector<Tile>& tiles)
{
    std::vector<uint32_t> payloads;
    for (const Tile& tile : tiles)
        payloads.push_back(tile.m_dwData);
    return payloads;
}

std::vector<Tile> PlainLeaves(const std::vector<uint32_t>& words, const Library::LONGRECT& query)
{
    std::vector<Tile> tiles;
    MapReader::KdTree::IntersectLeafs(kGermany,
                                      std::make_shared<MapReader::CKdTreeNodeWrapper>(
                                          kRoot, words.data(), words.data(), static_cast<int32_t>(words.size())),
                                      query, tiles);
    return tiles;
}

// Bit 0 is the axis, 1 for latitude, bits 1 to 30 hold the magnitude and bit 31 the sign. So 500
// as longitude is 500 * 2 = 0x3E8, and -100 as latitude is 100 * 2 + 1 = 0xC9 with the top bit
// set.
TEST(KdTreeTest, WordsFollowTheBitLayout)
{
    const std::vector<uint32_t> words = MapWriter::EncodeKdTree(PlainTree());
    ASSERT_EQ(words.size(), 7u);
    EXPECT_EQ(words[0], 0x000003E8u);  // longitude, 500
    // The nodes lie level by level: the root at 0, its children at 1 and 2, and the four leaves
    // from 3 on.
    EXPECT_EQ(words[2], 0x800000C9u);  // latitude, 100, negative
    EXPECT_EQ(words[3], 1u);
}

TEST(KdTreeTest, LeavesThatMeetTheQueryComeOutDepthFirstWithTheirRectangles)
{
    const std::vector<uint32_t> words = MapWriter::EncodeKdTree(PlainTree());
    struct Case
    {
        const char* what;
        Library::LONGRECT query;
        std::vector<uint32_t> payloads;
    };
    // Edges count as part of a rectangle. A query that ends at x = 500 also meets leaf 3, which
    // starts there, and one of zero height at y = -100 meets the leaves on both sides.
    const Case cases[] = {
        {"inside one leaf", {100, 0, 200, -100}, {1}},
        {"touching the root split from the west", {400, -500, 500, -600}, {1, 3}},
        {"on the negative split line", {700, -100, 800, -100}, {3, 4}},
        {"the whole root", kRoot, {1, 2, 3, 4}},
        {"missing the root", {2000, 100, 3000, -100}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Payloads(PlainLeaves(words, c.query)), c.payloads);
    }
    // The rectangle of leaf 3 is the root cut twice: x from 500 by the root split and y up to -100
    // by the east split.
    EXPECT_EQ(PlainLeaves(words, {700, -500, 800, -600}),
              (std::vector<Tile>{{kGermany, Library::LONGRECT(500, -100, 1000, -1000), 3}}));
}

// A single word has no split above it, so the leaf covers the whole root rectangle. The query is
// one point on the west edge, which is enough to meet it.
TEST(KdTreeTest, OneWordIsALeafAndItsTopBitIsNoPayload)
{
    const std::vector<uint32_t> words = MapWriter::EncodeKdTree(KdNode::Leaf(5, /*topBit=*/true));
    EXPECT_EQ(PlainLeaves(words, {0, 0, 0, 0}), (std::vector<Tile>{{kGermany, kRoot, 5}}));
}

// Tiles already in the output stay in front, so several trees can be gathered into one vector.
TEST(KdTreeTest, TheWalkAppendsToWhatTheOutputHolds)
{
    const std::vector<uint32_t> words = MapWriter::EncodeKdTree(PlainTree());
    std::vector<Tile> tiles{{Library::CIso("aut"), kRoot, 99}};
    MapReader::KdTree::IntersectLeafs(
        kGermany, std::make_shared<MapReader::CKdTreeNodeWrapper>(kRoot, words.data(), words.data(), 7),
        {100, 0, 200, -100}, tiles);
    EXPECT_EQ(Payloads(tiles), (std::vector<uint32_t>{99, 1}));
}

TEST(KdTreeTest, AreaTreeSplitsAtGridStepsFromItsOriginAndItsChildrenOverlapByAStep)
{
    // Origin (0, -1000), step 100: the west half ends at 5 steps, the east half starts one step earlier; both
    // halves split at 10 steps north of the origin.
    const std::vector<uint32_t> words = MapWriter::EncodeKdTree(
        KdNode::Split(false, 5, true, KdNode::Split(true, 10, false, KdNode::Leaf(7), KdNode::Leaf(8)),
                      KdNode::Split(true, 10, false, KdNode::Leaf(9), KdNode::Leaf(10))));
    const auto leaves = [&](const Library::LONGRECT& query)
    {
        std::vector<Tile> tiles;
        MapReader::KdTree::IntersectLeafs(kGermany,
                                          std::make_shared<MapReader::CAreaKdTreeNodeWrapper>(
                                              Library::LONGPOSITION(0, -1000), 100, kRoot, words.data(), words.data(),
                                              static_cast<int32_t>(words.size())),
                                          query, tiles);
        return tiles;
    };
    EXPECT_EQ(Payloads(leaves({300, -500, 350, -600})), std::vector<uint32_t>{7});
    // The strip from x = 400 to 500 belongs to both halves, so a query inside it finds a leaf from
    // each.
    EXPECT_EQ(Payloads(leaves({420, -500, 450, -600})), (std::vector<uint32_t>{7, 9}));
    // Leaf 10 starts at x = 400 because of the overlap and at y = 0 exactly, since its latitude
    // split has no top bit.
    EXPECT_EQ(leaves({600, 500, 650, 400}), (std::vector<Tile>{{kGermany, Library::LONGRECT(400, 1000, 1000, 0), 10}}));
}

// A tree in which each split has two children has an odd number of nodes, so an even count cannot
// be whole.
TEST(KdTreeTest, AnArrayOfAnEvenOrZeroWordCountIsNoTree)
{
    for (const size_t count : {0u, 2u, 8u})
    {
        SCOPED_TRACE(count);
        const std::vector<uint32_t> words = MapWriter::EncodeKdTree(PlainTree(), count);
        EXPECT_TRUE(PlainLeaves(words, kRoot).empty());
    }
    // A child at or past the count is absent, not read.
    const std::vector<uint32_t> two = MapWriter::EncodeKdTree(PlainTree(), 2);
    // With two words the left child at index 1 is inside the array and the right one at index 2 is
    // not.
    const MapReader::CKdTreeNodeWrapper root(kRoot, two.data(), two.data(), 2);
    EXPECT_NE(root.GetLeft(), nullptr);
    EXPECT_EQ(root.GetRight(), nullptr);
}
}  // namespace

namespace
{
// By plain comparison the leaf east of this far negative split would cover the whole root, and yet
// it has to stay out of the result.
TEST(KdTreeTest, ALeafWhoseSplitLiesBeyondAFullTurnMeetsNothing)
{
    // The largest magnitude, 1073741823, is no longitude; the leaves cut at it meet no query.
    const std::vector<uint32_t> words =
        MapWriter::EncodeKdTree(KdNode::Split(false, 0x3FFFFFFF, true, KdNode::Leaf(1), KdNode::Leaf(2)));
    EXPECT_TRUE(PlainLeaves(words, kRoot).empty());
}
}  // namespace
