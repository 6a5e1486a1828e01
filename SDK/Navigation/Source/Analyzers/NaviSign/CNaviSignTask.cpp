/*
 * Walks a trajectory road by road, reads the signposts of each road and keeps those whose target
 * roads lie on the trajectory. The first junction that yields records supplies the whole list;
 * signs found further on only raise the priority of destinations they repeat. FindPair marks
 * matching signs with their hit flag, and AppendSigns reads that flag afterwards. All helpers
 * share one movable trajectory, so whoever looks ahead has to put it back before the walk goes on.
 * Sorting follows the walk, and route-number shields are added last, in a second step on the
 * dispatcher.
 */
#include "Navigation/Source/Analyzers/NaviSign/CNaviSignTask.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Navigation
{
namespace
{
using Road = std::shared_ptr<MapReader::IRoadSimple>;

// A ramp with controlled access is not a main road, so leaving a motorway by its ramp counts as
// going from a main road to another kind.
bool IsMainRoad(const MapReader::IRoadSimple& road)
{
    const MapReader::CRoadFerryAttribute attributes = road.GetAttribute();
    return attributes.GetAttribute(MapReader::ControlledAccess) != 0 && attributes.GetAttribute(MapReader::Ramp) == 0;
}

// The map's background codes 1 and 2 are the other way round.
CJunctionViewInfo JunctionViewOf(const MapReader::IJunctionView& view, bool fromMainRoad, bool toMainRoad)
{
    CJunctionViewInfo info;
    switch (view.GetBackGround())
    {
    case 0:
        info.m_eBackground = CJunctionViewInfo::NoBackground;
        break;
    case 1:
        info.m_eBackground = CJunctionViewInfo::Forest;
        break;
    case 2:
        info.m_eBackground = CJunctionViewInfo::City;
        break;
    // An unknown background or arrow code throws and so ends the whole search, whereas an unknown
    // road end below merely yields NoTurnType.
    default:
        throw bad_sign_error("Unhandled enum type");
    }
    switch (view.GetArrowDirection())
    {
    case 2001:
        info.m_eTurnDirection = CJunctionViewInfo::Left;
        break;
    case 2002:
        info.m_eTurnDirection = CJunctionViewInfo::Right;
        break;
    default:
        throw bad_sign_error("Unhandled enum type");
    }
    switch (view.GetRoadEnd())
    {
    case 1001:
        info.m_eTurnType = fromMainRoad ? CJunctionViewInfo::MotorwayBifurcation : CJunctionViewInfo::RoadBifurcation;
        break;
    // The turn depends on both sides of the junction: main to main is MotorwayStraight, main to
    // another road is MotorwayExit, and from any other road it is RoadExit whatever follows.
    case 1002:
        info.m_eTurnType = !fromMainRoad ? CJunctionViewInfo::RoadExit
                           : toMainRoad  ? CJunctionViewInfo::MotorwayStraight
                                         : CJunctionViewInfo::MotorwayExit;
        break;
    default:
        info.m_eTurnType = CJunctionViewInfo::NoTurnType;
        break;
    }
    info.m_nFromLanes = view.GetFromLanes();
    info.m_nToLanesLeft = view.GetToLanesLeft();
    info.m_nToLanesRight = view.GetToLanesRight();
    info.m_bMirroring = view.GetMirroring();
    return info;
}

// Turns the lines of a sign into elements in their given order, with a default element inserted
// after a line that ends a row.
std::vector<CSignInfoElement> ElementsOf(const MapReader::ISignPost& sign, const Library::CIso& iso)
{
    std::vector<CSignInfoElement> elements;
    for (const MapReader::ISignLine::Ptr& line : sign.GetLanes())
    {
        const int type = line->GetElementType();
        // The check relies on RouteNumber and OtherDestination being the lowest and highest
        // element types. It comes before the empty-line test, so even a line without text throws
        // if its type is out of range.
        if (type < CSignInfoElement::RouteNumber || type > CSignInfoElement::OtherDestination)
            throw bad_sign_error("Unhandled sign line type");
        // A line with neither pictogram nor name has nothing to show; skipping it also drops the
        // row change it may carry.
        if (!line->IsPictogram() && line->GetName().IsEmpty())
            continue;
        CSignInfoElement& element = elements.emplace_back();
        element.m_eType = static_cast<CSignInfoElement::ESignElementType>(type);
        element.m_ePictogram = line->IsPictogram()
                                   ? static_cast<CSignInfoElement::EPictogramType>(line->GetPictogramType())
                                   : CSignInfoElement::None;
        element.m_strName = line->GetName();
        element.m_strPhoneme = line->GetPhoneme();
        element.m_strNameIso = line->GetNameIso();
        element.m_iso = iso;
        element.m_nPriority = CSignInfoElement::NamePriority(line->GetName());
        // The new element may reallocate the vector and leave the reference element dangling, so
        // this has to stay the last step for a line.
        if (line->LineChanging())
            elements.emplace_back();
    }
    return elements;
}

// The destinations a later sign repeats rank the elements that name them 100 higher, short of wrapping.
void RaiseRepeated(CNaviSignTask::Signs& signs, const MapReader::ISignPost& sign)
{
    for (const MapReader::ISignLine::Ptr& line : sign.GetLanes())
    {
        const bool destination =
            line->IsPlaceName() || line->IsOtherDestination() || line->IsStreetName() || line->IsExitName();
        if (!destination || line->GetName().IsEmpty())
            continue;
        for (CNaviSignInfo& record : signs)
        {
            // Records with a valid junction picture keep their priority.
            if (record.m_junctionView.IsValid())
                continue;
            for (CSignInfoElement& element : record.m_elements)
            {
                // The sum is formed in 64 bits and capped: 40 repeated by two later signs becomes
                // 240, while 2147483600 stops at 2147483647. The empty-name test passes over the
                // row-change elements.
                if (!element.m_strName.IsEmpty() && element.m_strName == line->GetName())
                    element.m_nPriority = static_cast<int32_t>(
                        std::min<int64_t>(int64_t{element.m_nPriority} + 100, std::numeric_limits<int32_t>::max()));
            }
        }
    }
}
}  // namespace

// The pool does the walk, the map reads and the sorting; the dispatcher then adds the shields. The
// reader is captured by reference and must outlive the pool step, whereas trajectory, trace and
// settings are kept alive by the lambdas.
Library::CFuture<CNaviSignTask::Signs> CNaviSignTask::CreateTask(std::shared_ptr<Position::ITrajectory> trajectory,
                                                                 std::shared_ptr<Routing::CRouteTrace> trace,
                                                                 std::shared_ptr<const CRoadSignSettings> settings,
                                                                 MapReader::ISDKMapReader& reader,
                                                                 Library::IExecutor& pool,
                                                                 Library::IExecutor& dispatcher)
{
    return Library::Async("NaviSigns", pool,
                          [trajectory = std::move(trajectory), trace = std::move(trace), &reader]
                          {
                              CNaviSignTask task(trajectory, trace, reader);
                              Signs signs;
                              task.UpdateSigns(signs);
                              Rank(signs);
                              return signs;
                          })
        .Then(
            "NaviSignShields",
            [settings = std::move(settings)](Library::CFuture<Signs> found)
            {
                Signs signs = found.GetValue();
                AddShields(signs, settings.get());
                return signs;
            },
            dispatcher);
}

CNaviSignTask::CNaviSignTask(std::shared_ptr<Position::ITrajectory> trajectory,
                             std::shared_ptr<Routing::CRouteTrace> trace, MapReader::ISDKMapReader& reader)
    : m_pTrajectory(std::move(trajectory)), m_pRouteTrace(std::move(trace)), m_reader(reader)
{
}

// The walk ends at the end of the trajectory, beyond kFarthestMetres, beyond kUnpairedMetres while
// nothing has paired, or at a road with signs more than kPastChangeMetres after a junction or
// class change. Distances count from where the trajectory stands on entry.
void CNaviSignTask::UpdateSigns(Signs& signs)
{
    if (!m_pTrajectory)
        return;
    const double start = m_pTrajectory->DistanceFromStart().value();
    int previousJunction = -1;
    int previousClass = -1;
    double changeDistance = 0.0;
    bool paired = false;
    bool changed = false;
    bool mainRoad = false;
    SignPosts signposts;
    for (;;)
    {
        const double walked = m_pTrajectory->DistanceFromStart().value() - start;
        if (walked > kFarthestMetres || (walked > kUnpairedMetres && !paired))
            return;
        // The junction index serves the change detection alone, which ends once something paired or changed.
        const int junction = paired || changed ? previousJunction : JunctionIndexAt(walked);
        const Road road = m_pTrajectory->CurrentRoad();
        int roadClass = -1;
        if (road)
        {
            roadClass = road->GetAttribute().GetAttribute(MapReader::RoadClass);
            mainRoad = IsMainRoad(*road);
        }
        // A previous value of -1 means unknown and does not count as a change, which covers the
        // first road. The reverse does count: class 3 followed by no road sets changed. Only the
        // first change is recorded, and none after a sign has paired, so a walk that pairs first
        // is limited by kFarthestMetres alone.
        if (!paired && !changed &&
            ((previousJunction != -1 && previousJunction != junction) ||
             (previousClass != -1 && previousClass != roadClass)))
        {
            changed = true;
            changeDistance = walked;
        }
        if (road)
        {
            signposts = ReadSigns(road);
            if (signposts)
            {
                // Position and country code belong to the sign road, so they are read before the
                // trajectory moves on.
                const Library::LONGPOSITION position = m_pTrajectory->CurrentPosition().l();
                const Library::CIso iso = road->GetIso();
                if (changed && walked - changeDistance > kPastChangeMetres)
                    return;
                // The sign stands at the junction where the next road begins.
                const Road next = m_pTrajectory->NextRoad();
                // Measured while the trajectory stands on the next road, before the step back. If
                // there is no next road, the distance is that of the current position.
                const double signDistance = m_pTrajectory->DistanceFromStart().value() - start;
                const bool toMainRoad = next ? IsMainRoad(*next) : mainRoad;
                if (next)
                    m_pTrajectory->PrevRoad();
                // Taken after the step back, so that it names the place to which the trajectory
                // returns once the pairing is done.
                const double mark = m_pTrajectory->DistanceFromStart().value();
                if (FindPair(signposts))
                {
                    paired = true;
                    AppendSigns(signs, signposts, signDistance, position, iso, mainRoad, toMainRoad);
                }
                // The step to the next road at the end of the loop must start from the sign road,
                // otherwise roads in between would be left out.
                ReturnTo(mark, road->GetId());
                // Matters only if the next step finds no current road, as otherwise the flag is
                // computed afresh.
                mainRoad = toMainRoad;
            }
        }
        previousJunction = junction;
        previousClass = roadClass;
        if (!m_pTrajectory->NextRoad())
            return;
    }
}

// Marks the signs whose target roads follow on the trajectory and tells whether there was at least
// one. Although const, it moves the trajectory and changes the signs; the position is restored
// after each sign. The trajectory must stand on a road, since the current road is dereferenced
// unchecked.
bool CNaviSignTask::FindPair(const SignPosts& signposts) const
{
    const Road signRoad = m_pTrajectory->CurrentRoad();
    const MapReader::CObjectId signId = signRoad->GetId();
    const double mark = m_pTrajectory->DistanceFromStart().value();
    size_t count = 0;
    signposts->Reset();
    while (const MapReader::ISignPost::Ptr sign = signposts->GetNext())
    {
        const std::vector<MapReader::CObjectId>& toRoads = sign->GetToRoadIds();
        // The first road it points to, within reach of the sign road.
        bool found = false;
        // The search starts at the sign road itself, so a sign may point to the road it stands on.
        // A sign without target roads is never found.
        for (Road road = signRoad; !toRoads.empty() && road;)
        {
            // The distance is tested before the id, so a target road reached beyond kPairingMetres
            // no longer matches.
            if (m_pTrajectory->DistanceFromStart().value() - mark > kPairingMetres)
                break;
            if (road->GetId() == toRoads.front())
            {
                found = true;
                break;
            }
            road = m_pTrajectory->NextRoad();
        }
        if (found)
        {
            sign->SetFromRoadId(signId);
            // The roads after it, as far as the trajectory reaches.
            bool accepted = true;
            // After the first match the remaining targets must follow without a gap. For targets
            // A, B, C a trajectory that ends after B is accepted, while A followed by another road
            // is rejected.
            for (size_t i = 1; i < toRoads.size() && accepted; ++i)
            {
                const Road next = m_pTrajectory->NextRoad();
                if (!next)
                    break;
                accepted = next->GetId() == toRoads[i];
            }
            if (accepted)
            {
                sign->SetHit(true);
                ++count;
            }
        }
        // Each sign has to be searched from the same place, whether or not the previous one
        // matched.
        ReturnTo(mark, signId);
    }
    return count > 0;
}

// Depends on the hit flags FindPair has set, and ignores signs without a hit or without lines.
void CNaviSignTask::AppendSigns(Signs& signs, const SignPosts& signposts, double distance,
                                const Library::LONGPOSITION& position, const Library::CIso& iso, bool fromMainRoad,
                                bool toMainRoad)
{
    signposts->Reset();
    // Decided once before the loop, so that all signs of this road get a record, not just the
    // first. If none of them has lines the list stays empty, and the next paired road takes the
    // role of the first.
    const bool first = signs.empty();
    while (const MapReader::ISignPost::Ptr sign = signposts->GetNext())
    {
        if (!sign->GetHit() || sign->GetLanes().empty())
            continue;
        const MapReader::IJunctionView::Ptr view = sign->GetJunctionView();
        if (!first)
        {
            // Later signs add no records; those without a junction view still raise the
            // destinations they share with the list.
            if (!view)
                RaiseRepeated(signs, *sign);
            continue;
        }
        CNaviSignInfo& record = signs.emplace_back();
        record.m_nTextColor = sign->GetTextColor();
        record.m_nBackgroundColor = sign->GetBackgroundColor();
        record.m_nBorderColor = sign->GetBorderColor();
        record.m_bIsOnRoute = true;
        record.m_dDistance = distance;
        record.m_position = position;
        record.m_iso = iso;
        if (view && view->IsValid())
            record.m_junctionView = JunctionViewOf(*view, fromMainRoad, toMainRoad);
        record.m_elements = ElementsOf(*sign, iso);
    }
}

// Highest priority comes first; the stable sort keeps signs of equal priority in the order they
// were found.
void CNaviSignTask::Rank(Signs& signs)
{
    std::stable_sort(signs.begin(), signs.end(),
                     [](const CNaviSignInfo& a, const CNaviSignInfo& b) { return a.GetPriority() > b.GetPriority(); });
}

void CNaviSignTask::AddShields(Signs& signs, const CRoadSignSettings* settings)
{
    if (!settings)
        return;
    for (CNaviSignInfo& record : signs)
    {
        for (CSignInfoElement& element : record.m_elements)
        {
            if (element.m_eType != CSignInfoElement::RouteNumber)
                continue;
            // The rule depends on the country code of the sign road as well as on the number.
            // Without a matching rule the element keeps its default format.
            const RoadSignMatchResult match = settings->Match(record.m_iso, element.m_strName);
            if (match.m_pRule)
                element.m_numberFormat = {match.m_pRule->m_shape, match.m_label, match.m_pRule->m_eTextColor};
        }
    }
}

// Null means that the road has no extended data or no sign collection. A read that throws is not
// caught here and ends the search.
CNaviSignTask::SignPosts CNaviSignTask::ReadSigns(const Road& road) const
{
    const std::shared_ptr<MapReader::IRoadExtended> extended = m_reader.GetExtendedRoad(road).GetValue();
    return extended ? extended->GetSigns().GetValue() : nullptr;
}

// Moves the trace only by the difference to the last distance asked for: calls with 120 and then
// 300 move it by 180 the second time. The result is -1 without a trace, without a current part or
// when the part has no junction.
int CNaviSignTask::JunctionIndexAt(double distance)
{
    if (!m_pRouteTrace)
        return -1;
    m_pRouteTrace->MoveByDist(distance - m_dTraced, /*stopAfterBackMove=*/false);
    m_dTraced = distance;
    const Routing::CWPPartElementInterface* element = m_pRouteTrace->GetCurrentPart();
    if (!element || element->GetJunctionIndex() == Routing::CWPPartElementInterface::kNoJunction)
        return -1;
    return static_cast<int>(element->GetJunctionIndex());
}

// Setting the position by distance can land on a neighbouring road when the mark lies on a
// boundary. A single step back corrects this, which assumes that the trajectory landed on the road
// right after the sign road.
void CNaviSignTask::ReturnTo(double mark, const MapReader::CObjectId& signRoad) const
{
    m_pTrajectory->SetPosition(units::length::meter_t(mark));
    const Road road = m_pTrajectory->CurrentRoad();
    if (road && road->GetId() != signRoad)
        m_pTrajectory->PrevRoad();
}
}  // namespace Navigation
