#include "MapReader/Source/MapReader/Map/KdTree.h"
#include "MapReader/Source/MapReader/Map/Meets.h"

namespace MapReader::KdTree
{
void IntersectLeafs(const Library::CIso& iso, const std::shared_ptr<IKdTreeNodeWrapper>& node,
                    const Library::LONGRECT& query, std::vector<Tile>& out)
{
    if (!node || !node->IsWellFormed() || !Meets::Rectangles(node->GetRect(), query))
        return;
    if (node->IsLeaf())
    {
        out.push_back(Tile{iso, node->GetRect(), node->GetData()});
        return;
    }
    IntersectLeafs(iso, node->GetLeft(), query, out);
    IntersectLeafs(iso, node->GetRight(), query, out);
}
}  // namespace MapReader::KdTree
