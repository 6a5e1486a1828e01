#pragma once

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntries.h"

#include <memory>
#include <span>
#include <vector>

namespace RouteCompute
{
// Makes the fronts a search owns and the entries it stores.
class PriorityFrontFactory
{
public:
    // Every front is one heap by priority; a car search's watches whether it still approaches the target.
    enum ERoutingFrontTypes : int32_t
    {
        Plain = 0,
        WatchingTarget = 1,
    };

    enum EPriorityFrontEntryOptions : int32_t
    {
        Closed = 0,
        ConnectedToBackCompute = 1,
        StartingFromProhibited = 2,
        AvoidLogistic = 3,
        AvoidLogisticOther = 4,
        PriorityRoad = 5,
    };

    // The new front is appended to fronts, which owns it; null for an unknown type. A plain front does not look at
    // the target.
    static PriorityFront* CreatePriorityFront(std::vector<std::unique_ptr<PriorityFront>>& fronts,
                                              ERoutingFrontTypes type, const Library::LONGPOSITION& target,
                                              const Routing::CRoutingSettings& settings);

    static PriorityFrontEntry* CreateRegularPriorityFrontEntry(
        PriorityFrontEntries& entries, double priority, double cost, const CGraphElement& element,
        PriorityFrontEntry* predecessor, uint16_t nodeFlags, uint8_t lowerGraphLevel, uint32_t eta,
        double distanceFromAvoidedArea, PriorityFrontEntry::RC4EntryRecord rc4Record,
        std::span<const EPriorityFrontEntryOptions> options, PriorityFront* front, PriorityFrontEntry* meeting);
};
}  // namespace RouteCompute
