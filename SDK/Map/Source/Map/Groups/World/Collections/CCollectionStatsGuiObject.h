#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

namespace Renderer
{
class CGui;
}  // namespace Renderer

namespace Map
{
struct CollectionStats;

// "Collection groups": per collection group with label draws this frame, the draws, the placed ones and their share,
// red below 1 %, yellow below 10 %.
class CCollectionStatsGuiObject : public Renderer::CGuiObject
{
public:
    explicit CCollectionStatsGuiObject(const CollectionStats* stats) : m_pStats(stats) {}

    static void Register(Renderer::CGui& gui, const CollectionStats* stats);
    void Draw() override;
    void DrawGroups();

private:
    const CollectionStats* m_pStats;
};
}  // namespace Map
