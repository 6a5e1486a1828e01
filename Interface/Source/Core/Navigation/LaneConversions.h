#pragma once

// The engine's lane guidance as the public record, on the engine thread that holds it. A lane whose packed
// attributes hold a value the public record has no name for, or a road whose id is not valid, stops the whole
// conversion with std::logic_error ("unhandled enum type", "using invalid id"): such a result is not delivered.
//
//   const Morva::Navigation::LaneAssistInfo lanes = Morva::Navigation::MakeLaneAssistInfo(engineLanes);

#include "Core/Navigation/LaneInfo.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

namespace Morva::Navigation
{
LaneAssistInfo MakeLaneAssistInfo(const ::Navigation::CLanesInfo& engine);
// Everything of a road but its id, which the record was made with.
void FillRoadData(const ::Navigation::CRoadData& engine, RoadData& road);
}  // namespace Morva::Navigation
