/*
 * Builds the fronts a search runs on and the entries it stores. Both functions put the new object
 * into a container the caller passes in and hand back a bare pointer to it, so that container must
 * outlive every use of the pointer.
 */
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"

namespace RouteCompute
{
PriorityFront* PriorityFrontFactory::CreatePriorityFront(std::vector<std::unique_ptr<PriorityFront>>& fronts,
                                                         ERoutingFrontTypes type,
                                                         const Library::LONGPOSITION& target,
                                                         const Routing::CRoutingSettings& settings)
{
    switch (type)
    {
    case WatchingTarget:
        fronts.push_back(std::make_unique<PriorityFront>(settings, target));
        break;
    case Plain:
        // A TargetReachabilityDetector built on the invalid position ignores what it is fed and
        // never turns stuck.
        fronts.push_back(std::make_unique<PriorityFront>(settings, Library::LONGPOSITION::Invalid));
        break;
    default:
        // Leaves before back() is reached, which would otherwise hand out an older front or be
        // called on an empty vector.
        return nullptr;
    }
    // Later additions may move the unique_ptr inside the vector but not the front it owns, so this
    // pointer stays good.
    return fronts.back().get();
}

PriorityFrontEntry* PriorityFrontFactory::CreateRegularPriorityFrontEntry(
    PriorityFrontEntries& entries, double priority, double cost, const CGraphElement& element,
    PriorityFrontEntry* predecessor, uint16_t nodeFlags, uint8_t lowerGraphLevel, uint32_t eta,
    double distanceFromAvoidedArea, PriorityFrontEntry::RC4EntryRecord rc4Record,
    std::span<const EPriorityFrontEntryOptions> options, PriorityFront* front, PriorityFrontEntry* meeting)
{
    // Options may come in any order or repeat, as each one only sets a flag; an empty span leaves
    // the defaults.
    PriorityFrontEntry::Options flags;
    for (const EPriorityFrontEntryOptions option : options)
    {
        switch (option)
        {
        case Closed:
            flags.closed = true;
            break;
        case ConnectedToBackCompute:
            flags.connectedToBackCompute = true;
            break;
        case StartingFromProhibited:
            flags.startingFromProhibited = true;
            break;
        // Both options set the same flag, so the entry does not tell which one was given.
        case AvoidLogistic:
        case AvoidLogisticOther:
            flags.avoidLogistic = true;
            break;
        case PriorityRoad:
            flags.priorityRoad = true;
            break;
        }
    }
    return &entries.Emplace(priority, cost, element, predecessor, nodeFlags, lowerGraphLevel, eta,
                            distanceFromAvoidedArea, rc4Record, flags, front, meeting);
}
}  // namespace RouteCompute
