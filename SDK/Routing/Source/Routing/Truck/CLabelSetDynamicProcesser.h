#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class IGraphElement;
class ILogisticOptions;
}  // namespace MapReader

class CRoadAvoid;

namespace RouteCompute
{
class AdvancedNodeSettings;
}  // namespace RouteCompute

namespace RouteCompute::Truck
{
// A vehicle-specific judge of graph elements that a search may consult for each element it reaches.
class CLabelSetDynamicProcesser
{
public:
    virtual ~CLabelSetDynamicProcesser() = default;

    // The judgement of element for the vehicle: see CLabelSetTruckProcesser::EResult. May fill changed with a copy
    // of the element that carries vehicle-specific attributes, set the two open flags and the node's state.
    virtual int32_t CheckForChange(const MapReader::IGraphElement& element, CGraphElement& changed, bool& openPositive,
                                   bool& openNegative, bool reverse, AdvancedNodeSettings& node, int32_t time,
                                   const CRoadAvoid& avoid,
                                   const std::shared_ptr<MapReader::ILogisticOptions>& options) = 0;
};
}  // namespace RouteCompute::Truck
