#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/PathBrowse/COnRouteStatus.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace MapReader
{
class CObjectId;
}  // namespace MapReader

namespace Routing
{
class CTrackWPPartInterface;
class CWPPartElementInterface;
class IRoute;

// A cursor on a computed route: a place on its geometry that moves by a distance, by a speed over elapsed time,
// point by point or element by element, and the distances and times from there to the end of the element, of the
// route part and of the route. "WPPart" is a route part (between two waypoints), "Part" one of its elements.
//
//   Routing::CRouteTrace trace(route, 0, 0);
//   trace.MoveByDist(250.0, false);                      // 250 m along the route
//   Draw(trace.GetStatus().m_position, trace.GetDistanceToEnd());
//
// Used by one thread at a time; a worker gets its own copy. The trace never writes into the route it reads, so
// traces on other threads may read the same route.
class CRouteTrace : public COnRouteStatus
{
public:
    // On point 0 of the element of the route part (-1 addresses route part 0); no position until one is asked for.
    CRouteTrace(std::shared_ptr<IRoute> route, unsigned long elementIndex, int wpPartIndex);
    // A copy of other; without other, a trace of no route, out of route.
    explicit CRouteTrace(const CRouteTrace* other);

    const std::shared_ptr<IRoute>& GetRoute() const { return m_pRoute; }
    COnRouteStatus& GetStatus() { return *this; }
    const COnRouteStatus& GetStatus() const { return *this; }
    uint64_t GetCurrentWPPartIndex() const { return m_nWPPartIndex; }
    // The element index and the route part index of trace; all-ones for both without a trace.
    static void GetCurrentRoutePartIndex(const CRouteTrace* trace, size_t& elementIndex, size_t& wpPartIndex);
    // The route's part count; 0 without a route.
    size_t GetWPPartsCount() const;

    // Every operation below that needs the current route part puts the trace out of route (Reset) when there is
    // none, and fails; the current route part, the time to the end, the vehicle and the route length do not.
    std::shared_ptr<CTrackWPPartInterface> GetCurrentWPPart() const;
    CTrackWPPartInterface* GetAssociatedWPPart();
    std::shared_ptr<CTrackWPPartInterface> GetAssociatedWPPartPtr();
    bool CheckRouteWpChange() { return GetAssociatedWPPart() != nullptr; }
    CWPPartElementInterface* GetCurrentPart();
    // The element after the current one in the same route part; null after the last.
    CWPPartElementInterface* GetNextPart();
    // The vehicle of the current route part; CarBasic without one.
    ERouteVehicle GetCurrentVehicleType() const;
    // km/h: the element's own speed capped at the speed level of its speed category (the level where it has
    // none); 0 without an element.
    float GetCurrentPartAvgSpeed();

    // The place as a position, stored with its heading. exact: the current point itself; otherwise moved by the
    // offset toward the next point. Invalid for a place off the element's points.
    Library::DOUBLEPOSITION GetPosition(bool exact);
    // from moved by the offset toward to, and the heading from from to to (unchanged when they are one point).
    void GetNextPosition(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                         Library::DOUBLEPOSITION& position, Library::Heading& heading) const;

    // One geometry point on; into the next route part from its end (onto the new part's second point).
    bool Next();
    bool Prev();
    // To the start of the next or the previous element.
    bool NextPart();
    bool PrevPart();
    bool MoveToNextWpPart();
    // Onto the start of the last segment of the previous route part.
    bool MoveToPrevWpPart();
    // To the last point of the current route part.
    void SetEnd();
    void ResetToPartStart();
    void ResetToStart();
    // To the start of the element of the route part, then metres along.
    bool SetTracePosition(int elementIndex, double metres, int wpPartIndex);

    // Along the route by signed metres. Beyond the route's end it stops on the last point of the route part and
    // fails; before the route's start it stops at the start and fails. stopAfterBackMove: a backward move ends at
    // the start of the element reached, without computing the position.
    bool MoveByDist(double metres, bool stopAfterBackMove);
    // Back to the start of an element; metres (negative) becomes the non-negative remainder from there.
    bool BackMoveByDist(double& metres);
    bool AheadMoveByDist(double metres);
    // By the distance driven at speed (km/h) since the speed time.
    bool MoveBySpeed(double speed);
    // At the element's speed times factor; fails for a factor not above 0.
    bool MoveByElapsedTime(float factor);
    bool MoveByElapsedTimeWithSpeed(float speed);
    void UpdateSpeedTime();
    void UpdateFromPartStartDistance();

    // On the last point of the current route part.
    bool EndReached();
    // The end of the current route part is within the waypoint tolerance.
    bool CheckEndWPReached();

    // Metres and seconds.
    double GetDistanceFromPartStart() const { return m_dFromElementStart; }
    double GetDistanceToPartEnd();
    double GetDistanceFromWPPartStart();
    double GetDistanceFromRouteStart();
    double GetDistanceToEnd();
    double GetRouteLength() const;
    double GetTimeToPartEnd();
    double GetTimeToEnd();

    // Adds to metres the distance from the end of element firstElement to the next junction of the route part
    // (the part's last junction when no later element has one), whose index goes to junction.
    bool GetValidSectionInfo(int firstElement, double& metres, int& junction);
    // The first element of the road from the given route part and element on (-1 reads as 0), skipping route parts
    // whose boundary misses a valid area.
    bool IsPartOfRoute(const MapReader::CObjectId& road, const Library::LONGRECT& area, int& elementIndex,
                       int& wpPartIndex) const;

    void SetWaypointTolerance(double metres) { m_dWaypointTolerance = metres; }
    double GetWaypointTolerance() const { return m_dWaypointTolerance; }

    // By route part, element and point (as signed 32-bit numbers: out of route comes first), then offset.
    friend bool operator<(const CRouteTrace& a, const CRouteTrace& b);
    friend bool operator>(const CRouteTrace& a, const CRouteTrace& b) { return b < a; }
    friend bool operator<=(const CRouteTrace& a, const CRouteTrace& b) { return !(b < a); }
    friend bool operator>=(const CRouteTrace& a, const CRouteTrace& b) { return !(a < b); }

private:
    CTrackWPPartInterface* FindWPPart() const;
    // FindWPPart, resetting the status when there is none.
    CTrackWPPartInterface* RequireWPPart();
    void ToElementStart();
    bool FailBackMove();

    double m_dWaypointTolerance = 20.0;  // metres
    std::shared_ptr<IRoute> m_pRoute;
};
}  // namespace Routing
