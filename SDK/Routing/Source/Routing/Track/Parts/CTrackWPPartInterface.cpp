/*
 * Holds the path elements and junctions of one leg and puts a validity flag between them and much
 * of what readers ask for. A compute step fills in elements, junctions, length, duration and
 * restriction flags, then Validate opens them to readers. Invalidate closes them again but keeps
 * the content, while ResetAllComputedInfo empties the part and gives it a new id. Boundary and
 * restriction list are built on request and cached, so they reflect the content of that moment. A
 * mutex guards the id counter that parts share; a part's own members have no lock here.
 */
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <mutex>

namespace Routing
{
namespace
{
std::mutex s_idGuard;
// Incremented before use, so the first part gets id 2.
uint32_t s_dwGlobalWPPartLastID = 1;

CRouteComputeSettings ComputeSettingsOf(const CRoutingSettings& settings)
{
    CRouteComputeSettings compute(settings);
    compute.SetVehicleInfo(settings.m_eVehicle, settings.m_cbVehicleMaxSpeed);
    return compute;
}
}  // namespace

CTrackWPPartInterface::CTrackWPPartInterface(const CRoutingSettings& settings, WaypointPtr from, WaypointPtr to,
                                             bool passed, bool alternative)
    : m_pFrom(std::move(from)), m_pTo(std::move(to)), m_bAlternative(alternative), m_bPassed(passed),
      m_avoids(settings.GetAvoids()), m_computeSettings(ComputeSettingsOf(settings))
{
    GenerateNewID();
}

// The waypoints are shared, not cloned: a payload set through the copy also shows in the original.
// Passed, alternative and first-part marks, owner and recompute count start at their defaults.
CTrackWPPartInterface::CTrackWPPartInterface(const CTrackWPPartInterface& other)
    : m_pFrom(other.m_pFrom), m_pTo(other.m_pTo), m_avoids(other.m_avoids), m_computeSettings(other.m_computeSettings)
{
    GenerateNewID();
}

// Defined here because the header merely forward-declares the element class, and destroying the
// unique_ptrs needs its full definition.
CTrackWPPartInterface::~CTrackWPPartInterface() = default;

void CTrackWPPartInterface::GenerateNewID()
{
    const std::lock_guard<std::mutex> lock(s_idGuard);
    m_nId = ++s_dwGlobalWPPartLastID;
    m_restrictions.clear();
}

void CTrackWPPartInterface::_Reset(bool resetWaypoints, bool newId)
{
    m_dLength = -1.0;
    m_dDuration = -1.0;
    m_boundary = Library::LONGRECT::Invalid;
    if (resetWaypoints)
    {
        m_pFrom.reset();
        m_pTo.reset();
    }
    if (newId)
    {
        GenerateNewID();
    }
    // GenerateNewID has already cleared the list when newId is set; this covers a reset that keeps
    // the id.
    m_restrictions.clear();
}

void CTrackWPPartInterface::Invalidate()
{
    m_bValid = false;
    m_boundary = Library::LONGRECT::Invalid;
}

void CTrackWPPartInterface::Validate()
{
    // A boundary that is already valid is kept by GetBoundary, so elements changed after it was
    // cached need an Invalidate before this call.
    m_bValid = true;
    GetBoundary();
}

void CTrackWPPartInterface::UpdateLastModifyTime()
{
    m_nLastModifyTime = CLowTime::TimeGetTickApp();
}

// Works on the elements even while the part is invalid. With 5 elements, (4, 1) sums elements 1, 2
// and 3, and (3, 9) is cut to 3 and 4. A single negative index gives 0, as do equal indices.
double CTrackWPPartInterface::PathLength(int from, int to) const
{
    if (from == -1 && to == -1)
    {
        from = 0;
        to = static_cast<int>(m_elements.size());
    }
    if (from == to || from < 0 || to < 0)
    {
        return 0.0;
    }
    const size_t lo = static_cast<size_t>(std::min(from, to));
    const size_t hi = std::min(static_cast<size_t>(std::max(from, to)), m_elements.size());
    double length = 0.0;
    for (size_t i = lo; i < hi; ++i)
    {
        length += m_elements[i]->GetElementInfo().GetLength();
    }
    return length;
}

void CTrackWPPartInterface::Reset(bool removeAvoids)
{
    ResetAllComputedInfo();
    if (removeAvoids)
    {
        m_avoids.RemoveAll();
    }
}

void CTrackWPPartInterface::ResetAllComputedInfo()
{
    Invalidate();
    m_junctions.clear();
    _Reset(false, true);
    // Must come before the elements are cleared: a part that was already empty keeps its modify
    // time. Waypoints, compute settings, avoids and debug info survive the reset.
    if (!m_elements.empty())
    {
        UpdateLastModifyTime();
    }
    m_elements.clear();
    m_flags = RestrictionFlags();
    m_bValid = false;
    m_boundary = Library::LONGRECT::Invalid;
}

const Library::LONGRECT& CTrackWPPartInterface::GetBoundary()
{
    if (m_boundary.IsValid())
    {
        return m_boundary;
    }
    for (const auto& element : m_elements)
    {
        const Library::LONGRECT& rect = element->Geometry().Boundary();
        if (rect.IsValid())
        {
            m_boundary.Grow(rect);
        }
    }
    // Fallback for a part whose elements gave no valid rectangle. Without both waypoints the
    // result stays invalid, and the next call tries again.
    if (!m_boundary.IsValid() && m_pFrom && m_pTo)
    {
        const Library::LONGPOSITION a = GetFromRequest().GetReferencePosition();
        const Library::LONGPOSITION b = GetToRequest().GetReferencePosition();
        // The order is left, top, right, bottom, with the larger Y on top: (10, 50) and (30, 20)
        // give (10, 50, 30, 20).
        m_boundary =
            Library::LONGRECT(std::min(a.lX, b.lX), std::max(a.lY, b.lY), std::max(a.lX, b.lX), std::min(a.lY, b.lY));
    }
    return m_boundary;
}

const std::vector<CWPPartRestriction>& CTrackWPPartInterface::GetRestrictions()
{
    // Empty doubles as "not built yet", so a part without restrictions rebuilds on each call. A
    // filled list is returned as it is: SetRestrictionFlags does not clear it, whereas a new id or
    // a reset does.
    if (m_restrictions.empty())
    {
        _UpdateRestrictions();
    }
    return m_restrictions;
}

void CTrackWPPartInterface::SetEnd()
{
    if (m_bValid && !m_junctions.empty() && m_junctions.back()->type == CJunctionBaseData::JTEnd)
    {
        // The type stays JTEnd and just the info changes. Holders of the shared junction see the
        // change too.
        m_junctions.back()->info = CJunctionBaseData::JINone;
    }
}

void CTrackWPPartInterface::_UpdateRestrictions()
{
    m_restrictions.clear();
    // Row order is the order of the result: a valid part with tolls and motorway yields tolls,
    // then highways. The Have methods return false on an invalid part, which leaves the list
    // empty.
    const struct
    {
        bool present;
        const char* text;
        CWPPartRestriction::ERestType type;
    } kinds[] = {
        {HaveFerry(), "bmp.summaryFerry", CWPPartRestriction::ferries},
        {HaveTollRoad(), "bmp.summaryTollRoads", CWPPartRestriction::tolls},
        {HaveSpecialArea(), "bmp.summarySpecialArea", CWPPartRestriction::specialarea},
        {HaveRestricted(), "bmp.summaryRestricted", CWPPartRestriction::restricted},
        {HaveMotorway(), "bmp.summaryMotorway", CWPPartRestriction::highways},
        {HaveUnpaved(), "bmp.summaryUnpaved", CWPPartRestriction::unpaved},
        {HaveUserAvoid(), "bmp.summaryUserAvoid", CWPPartRestriction::useavoid},
    };
    for (const auto& kind : kinds)
    {
        if (kind.present)
        {
            m_restrictions.push_back({Root::CString(kind.text), kind.type});
        }
    }
}

CWPPartElementInterface* CTrackWPPartInterface::GetPart(size_t index) const
{
    if (index >= m_elements.size())
    {
        MORVA_LOG(Error) << "Routing: Requesting part with invalid index.";
        return nullptr;
    }
    // The part keeps ownership; the pointer is good until the element is removed and destroyed or
    // the elements are cleared.
    return m_elements[index].get();
}

void CTrackWPPartInterface::AppendElement(std::unique_ptr<CWPPartElementInterface> element)
{
    m_elements.push_back(std::move(element));
}

void CTrackWPPartInterface::PrependElement(std::unique_ptr<CWPPartElementInterface> element)
{
    // Shifts the existing pointers, at a cost that grows with the element count; the elements
    // themselves do not move in memory.
    m_elements.insert(m_elements.begin(), std::move(element));
}

void CTrackWPPartInterface::ClearElements()
{
    m_elements.clear();
}

void CTrackWPPartInterface::ReserveElements(size_t count)
{
    m_elements.reserve(count);
}

std::unique_ptr<CWPPartElementInterface> CTrackWPPartInterface::RemoveFirstElement()
{
    if (m_elements.empty())
    {
        return nullptr;
    }
    // Ownership is taken out before the erase, which would otherwise destroy the element.
    std::unique_ptr<CWPPartElementInterface> first = std::move(m_elements.front());
    m_elements.erase(m_elements.begin());
    return first;
}

std::unique_ptr<CWPPartElementInterface> CTrackWPPartInterface::RemoveLastElement()
{
    if (m_elements.empty())
    {
        return nullptr;
    }
    std::unique_ptr<CWPPartElementInterface> last = std::move(m_elements.back());
    m_elements.pop_back();
    return last;
}

void CTrackWPPartInterface::PrependElementsOf(CTrackWPPartInterface& other)
{
    // A vector cannot insert a range of itself, and the clear below would then drop the part's own
    // elements.
    if (&other == this)
    {
        return;
    }
    m_elements.insert(m_elements.begin(), std::make_move_iterator(other.m_elements.begin()),
                      std::make_move_iterator(other.m_elements.end()));
    // The moved-from slots still hold null pointers, so they have to go. With [c, d] here and [a,
    // b] in other, this part ends as [a, b, c, d].
    other.m_elements.clear();
}

size_t CTrackWPPartInterface::GetJunctionsCount() const
{
    return m_bValid ? m_junctions.size() : 0;
}

CJunctionEntry* CTrackWPPartInterface::GetJunctionAt(int index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || !m_bValid || static_cast<size_t>(index) >= m_junctions.size())
    {
        return nullptr;
    }
    return m_junctions[static_cast<size_t>(index)].get();
}

std::shared_ptr<CJunctionEntry> CTrackWPPartInterface::ShareJunctionAt(int index) const
{
    // GetJunctionAt does the range and validity checks, so the vector is indexed only after they
    // pass.
    return GetJunctionAt(index) ? m_junctions[static_cast<size_t>(index)] : nullptr;
}

void CTrackWPPartInterface::AppendJunction(std::unique_ptr<CJunctionEntry> junction)
{
    m_junctions.push_back(std::move(junction));
}

void CTrackWPPartInterface::ResetJunctions()
{
    m_junctions.clear();
}

void CTrackWPPartInterface::CopyJunctions(const std::vector<std::shared_ptr<CJunctionBaseData>>& source)
{
    m_junctions.clear();
    for (const auto& record : source)
    {
        // Builds separate entries, so SetEnd or ResetJunctionsFlags on this part leaves the source
        // records alone. The source must hold no null pointers.
        m_junctions.push_back(std::make_unique<CJunctionEntry>(*record));
    }
}

void CTrackWPPartInterface::ResetJunctionsFlags()
{
    for (const auto& junction : m_junctions)
    {
        junction->guidanceFlags = 0;
    }
}

// With 4 elements, from 1 to 4 takes the start of element 3 minus the start of element 1, plus the
// length of element 3. A to of 9 is cut to element 3 without adding its length, and a from beyond
// to gives 0. On false, distance is left untouched.
bool CTrackWPPartInterface::GetRouteInfo(size_t from, size_t to, double& distance) const
{
    if (!m_bValid || m_elements.empty())
    {
        return false;
    }
    const size_t last = m_elements.size() - 1;
    const size_t a = std::min(from, last);
    const size_t b = std::max(a, std::min(to, last));
    distance = m_elements[b]->GetFromStartDistance() - m_elements[a]->GetFromStartDistance();
    if (to > from && to == m_elements.size())
    {
        distance += m_elements[b]->GetLength();
    }
    return true;
}

const CComputeRequest& CTrackWPPartInterface::GetFromRequest() const
{
    return m_pFrom->GetCtrlPtProfile();
}

const CComputeRequest& CTrackWPPartInterface::GetToRequest() const
{
    return m_pTo->GetCtrlPtProfile();
}

void CTrackWPPartInterface::SetPayloadFrom(const Root::CString& payload)
{
    // Writes into the waypoint itself, so other parts holding the same waypoint see the new
    // payload.
    m_pFrom->SetPayload(payload);
}

void CTrackWPPartInterface::SetPayloadTo(const Root::CString& payload)
{
    m_pTo->SetPayload(payload);
}

std::shared_ptr<RouteCompute::RouteExtendedInfoContainerImpl> CTrackWPPartInterface::CreateForwardDebugInfo()
{
    // Created on the first call; later calls hand out the same container until SetDebugInfo
    // replaces it.
    if (!m_pDebugInfo)
    {
        m_pDebugInfo = std::make_shared<RouteCompute::RouteExtendedInfoContainerImpl>();
    }
    return m_pDebugInfo;
}
}  // namespace Routing
