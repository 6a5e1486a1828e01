#pragma once

#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace Routing
{
// The debugging record of one graph element that a search touched: where it lies, what road it is, its best
// cost and priority, the visits it received and the updates it passed on, and the cost functions' messages.
struct RouteExtendedInfo
{
    static constexpr uint32_t kNoSource = 0xFFFFFFFF;

    struct RouteSuccessfulVisitProfile
    {
        double cost = 0.0;
        double priority = 0.0;
        uint32_t iteration = 0;
        uint32_t sourceElement = kNoSource;  // endRoadID of the predecessor, or of the successor in nextNodesLog
        bool wasSuccessful = false;
        Library::LONGPOSITION position;

        bool operator==(const RouteSuccessfulVisitProfile&) const = default;
    };

    // Merges another record of the same element: a successful first visit brings its best values and cost log;
    // every visit is appended. Nothing happens for a record without visits.
    void Add(const RouteExtendedInfo& other);
    RouteExtendedInfo& operator+=(const RouteExtendedInfo& other);
    // The record as the map view's routing debug mark shows it: the basic values, the visits received, the updates
    // passed on and the cost log, a section per line and a line per entry. Doubles after the road numbers carry
    // four significant digits; positions read "[lat,lon:48.12345,17.12345]".
    Root::CString ToString() const;

    bool operator==(const RouteExtendedInfo&) const = default;

    Library::LONGPOSITION_XYZ toPosition;
    Library::LONGPOSITION_XYZ fromPosition;
    uint32_t endRoadID = 0;
    uint32_t realRoadID = 0;
    uint8_t graphLevel = 0;
    uint8_t roadClass = 0;
    double bestPriority = 0.0;
    double bestCost = 0.0;
    bool ramp = false;
    bool tollRoad = false;
    bool highway = false;
    bool ferry = false;
    bool walkway = false;
    bool unpaved = false;
    std::vector<RouteSuccessfulVisitProfile> previousNodesLog;
    std::vector<RouteSuccessfulVisitProfile> nextNodesLog;
    std::vector<Root::CString> costFunctionLog;
};

using RouteExtendedInfoList = std::list<std::shared_ptr<RouteExtendedInfo>>;

// The records of one search, by area and graph level.
class IRouteExtendedInfoContainer
{
public:
    virtual ~IRouteExtendedInfoContainer() = default;

    // The records whose to-position lies in rect (borders included) on graph level 0 to 4, or on every level for
    // 5; nothing for a selector above 5.
    virtual RouteExtendedInfoList GetExtendedInfo(const Library::LONGRECT& rect, unsigned int level) const = 0;
};
}  // namespace Routing
