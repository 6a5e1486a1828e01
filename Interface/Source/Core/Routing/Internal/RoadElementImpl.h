#pragma once

#include "Core/Routing/RoadElement.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

namespace Morva::Router
{
// The type of every road element: with a copy of the graph element it was made from, which is what the route
// manager avoids.
struct RoadElementImpl final : RoadElement
{
    CGraphElement graphElement;
};
}  // namespace Morva::Router
