#pragma once

// The public kinds of lane-assist picture and the engine's: 0 to 2 kept both ways, any other number 0.

#include "Core/Map/LaneAssist/LaneAssistView.h"
#include "Core/Private/TypeLinker.h"

#include "Map/Source/Map/Views/LaneAssist3D/CLaneAssist3D.h"

namespace Morva
{
template <> struct TypeLinkerTempl<Map::ELaneAssistType, ::Map::ELaneAssistType>
{
    ::Map::ELaneAssistType operator()(Map::ELaneAssistType type) const;
};

template <> struct TypeLinkerTempl<::Map::ELaneAssistType, Map::ELaneAssistType>
{
    Map::ELaneAssistType operator()(::Map::ELaneAssistType type) const;
};
}  // namespace Morva
