#pragma once

#include "MorvaHost/RoadLines.h"
#include "MorvaHost/RouteSvg.h"

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Map
{
// The roads layer of the host's map view until the engine has its own: the roads it is handed (the level-0 roads,
// ferries and railways the route picture draws, read by the host off the engine's thread, whose map reads answer
// on it) as thin lines by class in the skin's casing colours, on the flat map only. It takes the roads layer's class
// name, so that the view makes it in the roads' place and "Roads" switches it. The lines keep their own frame about
// the middle of the roads and are placed each frame by the flat camera.
//
//   auto* roads = static_cast<Map::CRoadsGroup*>(view.GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
//   roads->Show(MorvaHost::RoadsIn(reader, mapRectangle));    // the roads read before, on the host's thread
//
// Engine thread only.
class CRoadsGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CRoadsGroup)

public:
    // The colours from the view's skin; a skin that lacks one leaves the layer empty, with an Error.
    void Init() override;
    void Update(float frameSeconds) override;

    void Show(const std::vector<MorvaHost::PictureRoad>& roads);
    size_t RoadCount() const { return m_nRoads; }

private:
    std::optional<MorvaHost::RoadColours> m_Colours;
    Library::ResPtr<Library::CEffect> m_Effect;
    Library::LONGPOSITION m_Middle;
    std::vector<std::unique_ptr<Renderer::CGeometryObject>> m_Lines;
    size_t m_nRoads = 0;
};
}  // namespace Map
