#pragma once

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Parts/CWPPartRestriction.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace RouteCompute
{
class RouteExtendedInfoContainerImpl;
namespace Track
{
class CWaypoint;
}  // namespace Track
}  // namespace RouteCompute

namespace Routing
{
class CComputeRequest;
class CJunctionBaseData;
class CJunctionEntry;
class CWPPartElementInterface;

// One leg of a route, between two consecutive waypoints: the elements of its path, the junctions along it, its
// own compute settings and avoids, and what navigation keeps of it. Every reset gives it a new id, so holders of
// the old one notice that its content changed.
//
//   auto part = std::make_shared<Routing::CTrackWPPartInterface>(settings, from, to, /*passed=*/false,
//                                                                /*alternative=*/false);
//   part->AppendElement(std::move(element));   // the compute engine, then
//   part->Validate();
class CTrackWPPartInterface
{
public:
    using WaypointPtr = std::shared_ptr<RouteCompute::Track::CWaypoint>;

    // Which restriction kinds occur on the part; set by the geometry generation.
    struct RestrictionFlags
    {
        bool ferry = false;
        bool tollRoad = false;
        bool specialArea = false;
        bool restricted = false;
        bool motorway = false;
        bool unpaved = false;
        bool userAvoid = false;
    };

    // Uncomputed, with a new id; the avoids are the settings' road-kind switches, country avoids and road avoids.
    CTrackWPPartInterface(const CRoutingSettings& settings, WaypointPtr from, WaypointPtr to, bool passed,
                          bool alternative);
    // An uncomputed part over the same waypoints, with the other's compute settings and avoids and a new id.
    CTrackWPPartInterface(const CTrackWPPartInterface& other);
    CTrackWPPartInterface& operator=(const CTrackWPPartInterface&) = delete;
    virtual ~CTrackWPPartInterface();

    virtual bool IsValid() const { return m_bValid; }
    virtual void Invalidate();
    // Marks the computed content usable and computes the boundary.
    virtual void Validate();
    virtual void UpdateLastModifyTime();
    virtual uint32_t GetLastModifyTime() const { return m_nLastModifyTime; }
    virtual uint32_t GetRecoumpteCount() const { return m_nRecomputeCount; }
    virtual bool HaveFerry() const { return m_bValid && m_flags.ferry; }
    virtual bool HaveTollRoad() const { return m_bValid && m_flags.tollRoad; }
    virtual bool HaveSpecialArea() const { return m_bValid && m_flags.specialArea; }
    virtual bool HaveRestricted() const { return m_bValid && m_flags.restricted; }
    virtual bool HaveMotorway() const { return m_bValid && m_flags.motorway; }
    virtual bool HaveUnpaved() const { return m_bValid && m_flags.unpaved; }
    virtual bool HaveUserAvoid() const { return m_bValid && m_flags.userAvoid; }
    // Metres of the graph elements from index from up to, not including, to, in either order; -1, -1 for all.
    virtual double PathLength(int from, int to) const;
    // Drops the computed content; with removeAvoids also every avoid of the part.
    virtual void Reset(bool removeAvoids);
    virtual void ResetAllComputedInfo();
    virtual double GetLength() const { return m_bValid ? m_dLength : -1.0; }      // metres
    virtual double GetDuration() const { return m_bValid ? m_dDuration : -1.0; }  // seconds
    // The elements' boundary, else the rectangle of the two waypoints; cached once valid.
    virtual const Library::LONGRECT& GetBoundary();
    virtual const std::vector<CWPPartRestriction>& GetRestrictions();
    // The end junction of a part that ends at a waypoint no longer says so.
    virtual void SetEnd();
    virtual void _UpdateRestrictions();

    size_t GetPartsCount() const { return m_elements.size(); }
    // Null, logged, for an index past the end.
    CWPPartElementInterface* GetPart(size_t index) const;
    bool Empty() const { return m_elements.empty(); }
    void AppendElement(std::unique_ptr<CWPPartElementInterface> element);
    void PrependElement(std::unique_ptr<CWPPartElementInterface> element);
    // Null for a part without elements.
    std::unique_ptr<CWPPartElementInterface> RemoveFirstElement();
    std::unique_ptr<CWPPartElementInterface> RemoveLastElement();
    // Moves every element of other, in order, in front of this part's own; other is left without elements.
    void PrependElementsOf(CTrackWPPartInterface& other);
    void ClearElements();
    void ReserveElements(size_t count);

    // 0 and null while the part is not valid.
    size_t GetJunctionsCount() const;
    CJunctionEntry* GetJunctionAt(int index) const;
    // The same junction, kept alive by its holder after a recompute resets the part.
    std::shared_ptr<CJunctionEntry> ShareJunctionAt(int index) const;
    void AppendJunction(std::unique_ptr<CJunctionEntry> junction);
    void ResetJunctions();
    void CopyJunctions(const std::vector<std::shared_ptr<CJunctionBaseData>>& source);
    void ResetJunctionsFlags();

    // Metres from element from to element to (to the part's end when to is the element count).
    bool GetRouteInfo(size_t from, size_t to, double& distance) const;

    uint32_t GetID() const { return m_nId; }
    // A fresh id from the process-wide part counter.
    void GenerateNewID();
    ERouteVehicle GetOwner() const { return m_eOwner; }
    void SetOwner(ERouteVehicle owner) { m_eOwner = owner; }
    const CAvoids& GetAvoids() const { return m_avoids; }
    CAvoids& GetAvoids() { return m_avoids; }
    const CRouteComputeSettings& GetRCSettings() const { return m_computeSettings; }
    CRouteComputeSettings& GetRCSettings() { return m_computeSettings; }
    const WaypointPtr& GetFromWaypoint() const { return m_pFrom; }
    const WaypointPtr& GetToWaypoint() const { return m_pTo; }
    void SetFromWaypoint(WaypointPtr from) { m_pFrom = std::move(from); }
    // The control-point requests of the two waypoints, which the part must have.
    const CComputeRequest& GetFromRequest() const;
    const CComputeRequest& GetToRequest() const;
    void SetPayloadFrom(const Root::CString& payload);
    void SetPayloadTo(const Root::CString& payload);
    void SetLength(double metres) { m_dLength = metres; }
    void SetDuration(double seconds) { m_dDuration = seconds; }
    void SetRestrictionFlags(const RestrictionFlags& flags) { m_flags = flags; }
    void CountRecompute() { ++m_nRecomputeCount; }
    bool IsPassed() const { return m_bPassed; }
    void SetPassed() { m_bPassed = true; }
    void MarkFirstPart() { m_bFirstPart = true; }
    bool IsFirstPart() const { return m_bFirstPart; }
    bool IsAlternative() const { return m_bAlternative; }
    bool HasComputedPath() const { return m_bComputedPath; }
    void SetComputedPath(bool computed) { m_bComputedPath = computed; }
    void SetPreviousPartLastJunctionPosition(const Library::LONGPOSITION& position)
    {
        m_previousLastJunction = position;
    }
    const Library::LONGPOSITION& GetPreviousPartLastJunctionPosition() const { return m_previousLastJunction; }
    std::shared_ptr<RouteCompute::RouteExtendedInfoContainerImpl> CreateForwardDebugInfo();
    bool HasDebugInfo() const { return m_pDebugInfo != nullptr; }
    const std::shared_ptr<RouteCompute::RouteExtendedInfoContainerImpl>& GetDebugInfo() const { return m_pDebugInfo; }

    void SetDebugInfo(std::shared_ptr<RouteCompute::RouteExtendedInfoContainerImpl> info)
    {
        m_pDebugInfo = std::move(info);
    }

private:
    void _Reset(bool resetWaypoints, bool newId);

    std::vector<std::unique_ptr<CWPPartElementInterface>> m_elements;
    std::vector<CWPPartRestriction> m_restrictions;
    std::vector<std::shared_ptr<CJunctionEntry>> m_junctions;  // shared with the guidance records that name them
    WaypointPtr m_pFrom;
    WaypointPtr m_pTo;
    std::shared_ptr<RouteCompute::RouteExtendedInfoContainerImpl> m_pDebugInfo;
    bool m_bComputedPath = false;
    RestrictionFlags m_flags;
    bool m_bValid = false;
    bool m_bFirstPart = false;
    bool m_bAlternative = false;
    bool m_bPassed = false;
    ERouteVehicle m_eOwner = ERouteVehicle(0);
    uint32_t m_nRecomputeCount = 0;
    uint32_t m_nId = 0;
    uint32_t m_nLastModifyTime = 0;  // run-time milliseconds
    double m_dLength = -1.0;
    double m_dDuration = -1.0;
    Library::LONGRECT m_boundary = Library::LONGRECT::Invalid;
    Library::LONGPOSITION m_previousLastJunction;
    CAvoids m_avoids;
    CRouteComputeSettings m_computeSettings;
};
}  // namespace Routing
