/*
 * Stores search records in a tree of tiles and finds them again by area and graph level. A node
 * offers a record to its nine children until a leaf takes it, and the leaf merges records that
 * share a level, position and road. Queries go down the same way, skip tiles that miss the
 * rectangle and join the children's lists. A node makes its children on the first insert it
 * accepts, unless it was grown around an existing child and so starts complete.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/Internal/RouteExtendedInfoTree.h"

namespace RouteCompute
{
namespace
{
// A node of this width or more makes nodes of its thirds; a narrower one makes leaves.
constexpr int32_t kNodeChildrenWidth = 6003;
// A node grown around a child narrower than this fills the child's neighbours with leaves.
constexpr int32_t kGrownLeafWidth = 2001;
// One above the last graph level, 4, so it cannot be mistaken for a real one; it has to stay equal
// to the leaf's kLevels.
constexpr unsigned int kAllLevels = 5;

bool Inside(const Library::LONGRECT& rect, const Library::LONGPOSITION& position)
{
    return rect.IsPointInside(position.lX, position.lY);
}

// Three (west, east) column spans and three (north, south) row spans.
using Spans = std::array<std::pair<int32_t, int32_t>, 3>;

std::array<Library::LONGRECT, 9> Grid(const Spans& columns, const Spans& rows)
{
    std::array<Library::LONGRECT, 9> tiles;
    for (size_t row = 0; row < 3; ++row)
    {
        for (size_t column = 0; column < 3; ++column)
        {
            tiles[row * 3 + column] = {columns[column].first, rows[row].first, columns[column].second,
                                       rows[row].second};
        }
    }
    return tiles;
}
}  // namespace

// Top minus bottom is the height, so north is the larger value. A rectangle from 0 to 2000 becomes
// -2000 to 4000, three times as wide.
Library::LONGRECT getGrownArea(const Library::LONGRECT& r)
{
    const int32_t w = r.lRight - r.lLeft;
    const int32_t h = r.lTop - r.lBottom;
    return {r.lLeft - w, r.lTop + h, r.lRight + w, r.lBottom - h};
}

std::array<Library::LONGRECT, 9> getNeighbouringTiles(const Library::LONGRECT& r)
{
    const int32_t w = r.lRight - r.lLeft;
    const int32_t h = r.lTop - r.lBottom;
    const Spans columns{{{r.lLeft - w, r.lLeft}, {r.lLeft, r.lRight},
                                                              {r.lRight, r.lRight + w}}};
    const Spans rows{{{r.lTop + h, r.lTop}, {r.lTop, r.lBottom},
                                                           {r.lBottom, r.lBottom - h}}};
    return Grid(columns, rows);
}

// A width of 2000 gives columns of 666, 668 and 666: the outer edges stay exactly those of r.
std::array<Library::LONGRECT, 9> GenerateTilesFromRect(const Library::LONGRECT& r)
{
    const int32_t w3 = (r.lRight - r.lLeft) / 3;
    const int32_t h3 = (r.lTop - r.lBottom) / 3;
    const Spans columns{{{r.lLeft, r.lLeft + w3}, {r.lLeft + w3, r.lRight - w3},
                                                              {r.lRight - w3, r.lRight}}};
    const Spans rows{{{r.lTop, r.lTop - h3}, {r.lTop - h3, r.lBottom + h3},
                                                           {r.lBottom + h3, r.lBottom}}};
    return Grid(columns, rows);
}

// Every stored record passed the Contains test of this same area, so asking for the area on all
// levels returns them all.
Routing::RouteExtendedInfoList RouteExtendedInfoTreeElementBase::getAllEntries() const
{
    return getGL(m_area, kAllLevels);
}

bool RouteExtendedInfoTreeElementBase::Contains(const Library::LONGPOSITION& position) const
{
    return Inside(m_area, position);
}

RouteExtendedInfoTreeLeaf::RouteExtendedInfoTreeLeaf(const Library::LONGRECT& area)
    : RouteExtendedInfoTreeElementBase(area)
{
    for (LevelMap& level : m_levels)
    {
        level.max_load_factor(1.0f);
    }
}

// The list shares the stored records, so a later merge in insertGL shows through lists handed out
// earlier.
Routing::RouteExtendedInfoList RouteExtendedInfoTreeLeaf::getGL(const Library::LONGRECT& rect,
                                                                unsigned int level) const
{
    Routing::RouteExtendedInfoList found;
    if (level > kAllLevels || !getTargetAreaRect().Intersects(rect))
    {
        return found;
    }
    const unsigned int first = level == kAllLevels ? 0 : level;
    const unsigned int last = level == kAllLevels ? kLevels - 1 : level;
    for (unsigned int l = first; l <= last; ++l)
    {
        for (const auto& [key, info] : m_levels[l])
        {
            if (Inside(rect, key.position))
            {
                found.push_back(info);
            }
        }
    }
    return found;
}

bool RouteExtendedInfoTreeLeaf::insertGL(const Routing::RouteExtendedInfo& info)
{
    if (info.graphLevel >= kLevels || !Contains(info.toPosition))
    {
        return false;
    }
    // The key holds the height too, so records at one x and y but different heights stay apart.
    // Its wayIn keeps the default, so arrivals by different roads merge.
    auto [stored, added] = m_levels[info.graphLevel].try_emplace({info.toPosition, info.endRoadID});
    if (added)
    {
        // A new entry starts as a null pointer and gets its own copy here, independent of the
        // caller's record.
        stored->second = std::make_shared<Routing::RouteExtendedInfo>(info);
    }
    else
    {
        stored->second->Add(info);
    }
    return true;
}

RouteExtendedInfoTreeNode::RouteExtendedInfoTreeNode(const Library::LONGRECT& area)
    : RouteExtendedInfoTreeElementBase(area)
{
}

// The child must not be null: its area is read before the body runs. The child is shared, not
// copied, so its records stay where they are.
RouteExtendedInfoTreeNode::RouteExtendedInfoTreeNode(const Child& child)
    : RouteExtendedInfoTreeElementBase(getGrownArea(child->getTargetAreaRect())), m_bInitialized(true)
{
    const Library::LONGRECT& area = child->getTargetAreaRect();
    const std::array<Library::LONGRECT, 9> tiles = getNeighbouringTiles(area);
    // A leaf 2000 wide gets leaves around it; a child 6000 wide gets nodes, which later split into
    // leaves of 2000, the same depth as the middle.
    const bool leaves = area.lRight - area.lLeft < kGrownLeafWidth;
    for (size_t slot = 0; slot < tiles.size(); ++slot)
    {
        if (slot == 4)
        {
            m_children[slot] = child;
        }
        else if (leaves)
        {
            m_children[slot] = std::make_shared<RouteExtendedInfoTreeLeaf>(tiles[slot]);
        }
        else
        {
            m_children[slot] = std::make_shared<RouteExtendedInfoTreeNode>(tiles[slot]);
        }
    }
}

void RouteExtendedInfoTreeNode::_Initialize()
{
    const Library::LONGRECT& area = getTargetAreaRect();
    const std::array<Library::LONGRECT, 9> tiles = GenerateTilesFromRect(area);
    // A node 6000 wide gets leaves of 2000; one 18000 wide gets nodes of 6000, each empty until a
    // record reaches it.
    const bool leaves = area.lRight - area.lLeft < kNodeChildrenWidth;
    for (size_t slot = 0; slot < tiles.size(); ++slot)
    {
        if (m_children[slot])
        {
            continue;
        }
        if (leaves)
        {
            m_children[slot] = std::make_shared<RouteExtendedInfoTreeLeaf>(tiles[slot]);
        }
        else
        {
            m_children[slot] = std::make_shared<RouteExtendedInfoTreeNode>(tiles[slot]);
        }
    }
    m_bInitialized = true;
}

Routing::RouteExtendedInfoList RouteExtendedInfoTreeNode::getGL(const Library::LONGRECT& rect,
                                                                unsigned int level) const
{
    Routing::RouteExtendedInfoList found;
    // The children are null until the first insert, so the flag must be tested before the loop
    // follows them.
    if (!m_bInitialized || !getTargetAreaRect().Intersects(rect))
    {
        return found;
    }
    for (const Child& child : m_children)
    {
        // Splicing moves the list nodes over without copying them.
        found.splice(found.end(), child->getGL(rect, level));
    }
    return found;
}

bool RouteExtendedInfoTreeNode::insertGL(const Routing::RouteExtendedInfo& info)
{
    if (!Contains(info.toPosition))
    {
        return false;
    }
    // Comes after the area test, so a record from outside creates no children.
    if (!m_bInitialized)
    {
        _Initialize();
    }
    // Neighbouring tiles share edge coordinates; the first child to accept a record ends the loop,
    // so it is stored only once.
    for (const Child& child : m_children)
    {
        if (child->insertGL(info))
        {
            return true;
        }
    }
    return false;
}
}  // namespace RouteCompute
