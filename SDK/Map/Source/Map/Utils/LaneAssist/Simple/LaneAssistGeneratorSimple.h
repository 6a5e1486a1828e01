#pragma once

#include "Map/Source/Map/Utils/LaneAssist/ILaneAssistGenerator.h"

namespace Map
{
// The simple lane-assist generator (lane-assist type 1): a skeleton of one bone per road, its lanes lined up across
// the joints, junction polygons where roads fan out, smooth centre lines with rounded ends, short stretches where lanes
// form or end, then lane surfaces textured with their divider lines, road borders, junction fills and the
// highlighted path, with the widths and switches of the settings. No picture for roads of fewer than two points, and
// none, with a warning, when the picture would pass 65,536 vertices.
class LaneAssistGeneratorSimple final : public ILaneAssistGenerator
{
public:
    std::unique_ptr<CLaneAssistObject> Generate(const LaneAssistGeneratorSettings& settings,
                                                const std::vector<Navigation::CRouteRoadData>& roads) override;
};
}  // namespace Map
