#include "MapReader/Source/MapReader/Map/KdTree.h"
#include "MapReader/Source/MapReader/Map/Meets.h"

namespace MapReader::KdTree
{
namespace
{
// The descent by index below a node of a well-formed tree, where every inner node has both children inside the
// array: each child's rectangle is cut from its parent's by the tree's kind, without a node object for it.
struct TLeafWalk
{
    void From(int64_t index, const Library::LONGRECT& rect) const
    {
        if (!Meets::Rectangles(rect, query))
            return;
        const uint32_t word = tree.WordAt(index);
        if (tree.IsLeafIndex(index))
        {
            out.push_back(Tile{iso, rect, IKdTreeNodeWrapper::PayloadOf(word)});
            return;
        }
        From(2 * index + 1, tree.CutChildRect(rect, word, /*right=*/false));
        From(2 * index + 2, tree.CutChildRect(rect, word, /*right=*/true));
    }

    const IKdTreeNodeWrapper& tree;
    const Library::CIso& iso;
    const Library::LONGRECT& query;
    std::vector<Tile>& out;
};
}  // namespace

void IntersectLeafs(const Library::CIso& iso, const std::shared_ptr<IKdTreeNodeWrapper>& node,
                    const Library::LONGRECT& query, std::vector<Tile>& out)
{
    if (!node || !node->IsWellFormed())
        return;
    TLeafWalk{*node, iso, query, out}.From(node->GetIndex(), node->GetRect());
}
}  // namespace MapReader::KdTree
