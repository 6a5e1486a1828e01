/*
 * Steers the walk over the patch tree by its return value, true to go on to the children and false
 * to stop, and collects the draw calls on the way.
 */
#include "Map/Source/Map/Groups/World/Globe/GatherVisible.h"

#include "Map/Source/Map/Groups/World/Globe/CTexCell.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include <memory>

namespace Map
{
bool GatherVisible::operator()(GlobeSP& patch, bool grid)
{
    if (!patch.IsVisible(camera))
        return false;
    const Library::Point2i& size = patch.GetGrid();
    if (size.x < target.x || size.y < target.y)
        return true;
    if (size.x > target.x || size.y > target.y)
        return false;
    if (patch.GetTexCell() == nullptr)
    {
        // The patch keeps the cell, so later frames find it and build nothing.
        patch.SetTexCell(std::make_unique<CTexCell>(patch.GetCell(), lod, rows, grid));
        cellsCreated = true;
    }
    drawCalls.push_back({patch.GetTexCell(), effect});
    return false;
}
}  // namespace Map
