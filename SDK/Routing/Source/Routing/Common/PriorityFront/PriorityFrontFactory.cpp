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
        fronts.push_back(std::make_unique<PriorityFront>(settings, Library::LONGPOSITION::Invalid));
        break;
    default:
        return nullptr;
    }
    return fronts.back().get();
}

PriorityFrontEntry* PriorityFrontFactory::CreateRegularPriorityFrontEntry(
    PriorityFrontEntries& entries, double priority, double cost, const CGraphElement& element,
    PriorityFrontEntry* predecessor, uint16_t nodeFlags, uint8_t lowerGraphLevel, uint32_t eta,
    double distanceFromAvoidedArea, PriorityFrontEntry::RC4EntryRecord rc4Record,
    std::span<const EPriorityFrontEntryOptions> options, PriorityFront* front, PriorityFrontEntry* meeting)
{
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

PriorityFrontEntry* PriorityFrontFactory::CreateEndpointPriorityFrontEntry(PriorityFrontEntries& entries,
                                                                           int pointOffset, uint8_t, uint8_t graphLevel,
                                                                           const Library::CIso& iso,
                                                                           const Library::LONGPOSITION_XYZ& position)
{
    CGraphElement element;
    element.SetToPointOffset(pointOffset);
    element.SetGraphLevel(graphLevel & 0x0F);
    element.SetIso(iso);
    element.SetToPosition(position);
    return &entries.Emplace(0.0, 0.0, element, nullptr, uint16_t(0), uint8_t(0), 0u, 0.0,
                            PriorityFrontEntry::RC4EntryRecord{0, 0.0}, PriorityFrontEntry::Options{}, nullptr,
                            nullptr);
}
}  // namespace RouteCompute
