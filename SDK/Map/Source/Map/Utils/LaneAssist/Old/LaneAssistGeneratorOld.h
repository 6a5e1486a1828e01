#pragma once

#include "Map/Source/Map/Utils/LaneAssist/ILaneAssistGenerator.h"

namespace Map
{
// The old lane-assist generator (lane-assist type 2): grey road borders, lane surfaces textured with their divider
// markings, junction areas, tapers where lanes begin or end, bends between roads and a highlight over the lanes of
// the route, with fixed widths (it reads only the origin and the connect, junction and join switches of the
// settings). No picture for roads of fewer than two points, and none, with a warning, when a piece matches no road
// it is drawn with or the picture would pass 65,536 vertices.
class LaneAssistGeneratorOld final : public ILaneAssistGenerator
{
public:
    std::unique_ptr<CLaneAssistObject> Generate(const LaneAssistGeneratorSettings& settings,
                                                const std::vector<Navigation::CRouteRoadData>& roads) override;
};
}  // namespace Map
