/*
 * Renders one record as text for a reader: the basic facts, then the visits received, the visits
 * passed on and the cost log, each under its own heading. Each line begins with its line break, so
 * the text starts with an empty line and ends without a break.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfo.h"

#include <ios>
#include <ostream>
#include <sstream>

namespace Routing
{
namespace
{
// The label other names sourceElement, which holds the road a visit came from in the previous log
// and the road it led to in the next log.
void WriteVisits(std::ostream& out, const std::vector<RouteExtendedInfo::RouteSuccessfulVisitProfile>& visits,
                 const char* other)
{
    for (const auto& visit : visits)
    {
        out << std::endl
            << "[" << visit.iteration << "] Was successful:" << (visit.wasSuccessful ? 1 : 0) << " Cost:" << visit.cost
            << " Priority:" << visit.priority << " " << other << ":" << visit.sourceElement << " Position:";
        out << visit.position;
    }
}
}  // namespace

Root::CString RouteExtendedInfo::ToString() const
{
    std::ostringstream out;
    out << std::endl
        << "BASIC INFO:"
        << "EndRoad=" << endRoadID << ", RoalRoad=" << realRoadID << ", From position=" << fromPosition
        << ", To position=" << toPosition;
    out << ", RC=" << static_cast<int>(roadClass) << ", GL=" << static_cast<unsigned>(graphLevel);
    // Four significant digits, and the setting stays on the stream, so it also shapes the costs
    // and priorities in the visit lists: 12.3456 prints as 12.35 and 12345.6 as 1.235e+04.
    out.precision(4);
    out << ", Cost=" << bestCost << ", Priority=" << bestPriority;
    const struct
    {
        bool set;
        const char* text;
    } flags[] = {{ramp, ", isRamp"},   {tollRoad, ", isTollRoad"}, {highway, ", isHighway"},
                 {ferry, ", isFerry"}, {walkway, ", isWalkway"},   {unpaved, ", isUnpaved"}};
    for (const auto& flag : flags)
    {
        if (flag.set)
        {
            out << flag.text;
        }
    }
    out << std::endl << "UPDATED FROM PREVIOUS NODES:";
    WriteVisits(out, previousNodesLog, "Source");
    out << std::endl << "UPDATES NEXT NODES:";
    WriteVisits(out, nextNodesLog, "Destination");
    out << std::endl << "COST LOG ENTRIES:";
    for (const Root::CString& line : costFunctionLog)
    {
        out << std::endl << line.GetBuffer();
    }
    return Root::CString(out.str().c_str());
}
}  // namespace Routing
