#pragma once

#include "Map/Source/Map/Utils/LaneAssist/CLaneAssistObject.h"
#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeneratorSettings.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include <memory>
#include <vector>

// The lane-assist picture of the next junction: a generator turns the route roads that the lanes analyzer reports
// into one textured triangle mesh in the local frame around the settings' origin (1e-5 degree units, x scaled by
// the cosine of the origin's latitude, y pointing south; a frame point (x, y) is the vertex (x, 0, y)).
//
//   Map::LaneAssistGeneratorSettings settings;
//   settings.m_posOrigin = vehiclePosition;
//   std::unique_ptr<Map::CLaneAssistObject> picture = generator.Generate(settings, lanesInfo.m_roads);
//   if (picture == nullptr) ...  // no picture for these roads
namespace Map
{
// Generators keep no state: one instance makes any number of pictures, on the caller's thread.
class ILaneAssistGenerator
{
public:
    virtual ~ILaneAssistGenerator() = default;

    // The picture, or null when the generator makes none for these roads.
    virtual std::unique_ptr<CLaneAssistObject> Generate(const LaneAssistGeneratorSettings& settings,
                                                        const std::vector<Navigation::CRouteRoadData>& roads) = 0;
};
}  // namespace Map
