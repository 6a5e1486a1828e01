#include "Navigation/Source/Instructions/CVoiceInstructionsCar.h"

#include "Navigation/Source/Instructions/SpokenLength.h"
#include "Navigation/Source/Interface/NavigationServices.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Audio/Source/Audio/Settings/CSoundSettings.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/Route/RoundaboutManoeuvre.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Geo/Geometry.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Navigation
{
namespace
{
using Audio::CInstructionData;
using Routing::CJunctionBaseData;
using Routing::CJunctionEntry;

constexpr uint32_t kGate = 2000;          // ms after the first fix on a changed route
constexpr uint32_t kFrontierSeen = 2001;  // ms
constexpr double kFrontierNear = 2200;    // metres
constexpr double kDestinationLeft = 50;   // metres on the last part
constexpr double kDestinationNear = 30;   // metres from the junction
constexpr int kLeadPlatform = 7;          // the platform whose audio lags by its buffering time
constexpr uint32_t kAllLowFlags = 0xFF;
// Every manoeuvre is heard whole, its sentence over, at least this long before the vehicle reaches it at the speed
// driven.
constexpr double kHeardLead = 5.0;
// Room on top of the lead: the next run comes a second later, a sound starts a moment after it is handed in, and
// the vehicle may speed up meanwhile.
constexpr double kFloorMargin = 1.5;
// How far ahead (seconds) the floor looks for a manoeuvre not yet said.
constexpr double kFloorHorizon = 40.0;
// How many junctions past the next one the floor looks for a manoeuvre not yet said.
constexpr size_t kFloorReach = 3;
// A manoeuvre closer than this at the speed driven cannot be heard before it alone: the one after it is said with it.
constexpr double kTooCloseSeconds = 3.0;
// Seconds behind the one before at least for a manoeuvre to be told in time after that one is passed: the next
// fix's run, its sentence and the lead.
constexpr double kToldAlone = 10.0;
// Farther than this, a manoeuvre not yet said is said without the one after it, as early announcements are.
constexpr double kFarPrepare = 950;
// Seconds: the oldest fix a run reads, the timer's once fixes stopped coming.
constexpr double kOldestFix = 1.5;

int64_t NextDirectionDistance()
{
    return Root::CSingleton<CWarningSettings>::ref().m_nextDirectionDistance.load();
}

bool Holds(const CJunctionEntry& junction, CInstructionData::ESoundFlag flag)
{
    return (junction.AnnouncedSet() & uint32_t(flag)) != 0;
}

// Said as the manoeuvre that follows another's, in that one's sentence: a mark of the announced set beside the
// sound flags.
constexpr uint32_t kSaidAfterTheOneBefore = 0x100;

// Said early, prepared, approached, or with the one before.
bool SaidAtAll(const CJunctionEntry& junction)
{
    return (junction.AnnouncedSet() & (CInstructionData::SoundFlagEarly | CInstructionData::SoundFlagPrepare |
                                        CInstructionData::SoundFlagApproaching | kSaidAfterTheOneBefore)) != 0;
}

bool IsRoundaboutExit(CJunctionBaseData::EJunctionInfo info)
{
    return info == CJunctionBaseData::JIRoundaboutexit || info == CJunctionBaseData::JIRoundaboutInExit;
}

// The speed level of the road's speed category in a table of 8; 0 without a road.
double SpeedLevel(const std::shared_ptr<MapReader::IRoadSimple>& road, const std::array<uint8_t, 8>& levels)
{
    if (!road)
        return 0;
    const uint32_t category = road->GetAttribute().GetAttribute(MapReader::SpeedCategory);
    return category < levels.size() ? levels[category] : 0;
}

void Announce(CInstructionData& data, CInstructionData::ESoundFlag flag, const CJunctionEntry& junction)
{
    data.m_eSoundFlag = flag;
    data.m_eVehicle = Routing::CarBasic;
    data.m_pJunction = &junction;
}

// The element of the part a distance along it is on, with times; none past its end or without times.
const Routing::CWPPartElementInterface* TimedElementAt(const Routing::CTrackWPPartInterface& part, double distance)
{
    const size_t count = part.GetPartsCount();
    size_t first = 0;
    size_t last = count;
    while (first < last)
    {
        const size_t middle = first + (last - first) / 2;
        const Routing::CWPPartElementInterface* element = part.GetPart(middle);
        if (element && element->GetFromStartDistance() + element->GetLength() < distance)
            first = middle + 1;
        else
            last = middle;
    }
    const Routing::CWPPartElementInterface* element = first < count ? part.GetPart(first) : nullptr;
    if (!element || element->GetFromStartTime() < 0 || element->GetFromStartDistance() < 0)
        return nullptr;
    return element;
}

// How many times the route's pace the vehicle drives at v where it is (a distance along the part): at least 1, so
// that the route's times stay the slowest it is expected to take, and at most 2.
double PaceAgainstTheRoute(const Routing::CTrackWPPartInterface& part, double distance, double v)
{
    const Routing::CWPPartElementInterface* element = TimedElementAt(part, distance);
    if (!element || element->GetDuration() <= 0 || element->GetLength() <= 0)
        return 1.0;
    return std::clamp(v / (element->GetLength() / element->GetDuration()), 1.0, 2.0);
}

// Seconds from the start of the part to a distance along it, at the pace the route was computed with; none where
// the part's elements have no times.
std::optional<double> PartSecondsAt(const Routing::CTrackWPPartInterface& part, double distance)
{
    const Routing::CWPPartElementInterface* element = TimedElementAt(part, distance);
    if (!element)
        return std::nullopt;
    const double into = std::clamp(distance - element->GetFromStartDistance(), 0.0, element->GetLength());
    return element->GetFromStartTime() +
           (element->GetLength() > 0 ? into / element->GetLength() * element->GetDuration() : 0.0);
}

void DropNext(CInstructionData& data)
{
    data.m_pNextJunction = nullptr;
    data.m_dNextJunctionDistance = 0;
    data.m_dJunctionsGap = 0;
}
}  // namespace

CVoiceInstructionsCar::CVoiceInstructionsCar(const NavigationServices& services, INavigationSignals& signals,
                                             bool hasRoute)
    : CCarInstructionHints(services.mapReader, signals, services.routing), m_services(services)
{
    m_bNewRoute = hasRoute;
}

void CVoiceInstructionsCar::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    m_pRouteTrace = m_services.position.GetCurrentRouteTrace();
    m_pTrajectory = std::move(trajectory);
}

bool CVoiceInstructionsCar::VoiceCan(int capability) const
{
    return m_services.audio &&
           m_services.audio->GetCurrentVoiceCapability(static_cast<Audio::ISDKAudio::EVoiceCapability>(capability));
}

CarTiming::Road CVoiceInstructionsCar::RoadOf(const CJunctionEntry& J) const
{
    const MapReader::CRoadFerryAttribute& attributes = J.fromAttributes;
    CarTiming::Road road;
    road.controlledAccess = attributes.GetAttribute(MapReader::ControlledAccess) != 0;
    road.urban = attributes.GetAttribute(MapReader::Urban) != 0 && attributes.GetAttribute(MapReader::RoadClass) >= 2;
    const std::shared_ptr<MapReader::IRoadSimple> cursor = m_pTrajectory ? m_pTrajectory->CurrentRoad() : nullptr;
    road.fast = SpeedLevel(cursor, MapReader::IRoadExtended::SpeedLevels()) > 70;
    return road;
}

void CVoiceInstructionsCar::ValidateNavigationCommand(CInstructionData::ESoundFlag flag, bool& ok,
                                                      unsigned int& minTime, double d, const CJunctionEntry* J,
                                                      Library::SpeedT<double> v, bool isEnd) const
{
    if (!J || !m_pTrajectory || !m_pTrajectory->CurrentRoad())
        return;
    const CarTiming::Window window = CarTiming::CommandWindow(flag, RoadOf(*J), IsForced(), d, v.value(), isEnd);
    ok = window.ok;
    minTime = window.minTime;
    if (ok && !IsForced() && (flag == CInstructionData::SoundFlagEarly || flag == CInstructionData::SoundFlagPrepare))
        ok = CanPlayLeftRight(J, flag == CInstructionData::SoundFlagEarly ? -1.0 : 50.0, d);
}

bool CVoiceInstructionsCar::GetDistanceSound(double d) const
{
    return CarTiming::DistanceSound(d, Root::CSingleton<Audio::CSoundSettings>::ref().m_eUnitSettings.load(),
                                    VoiceCan(Audio::ISDKAudio::CapabilityMilesFeets));
}

bool CVoiceInstructionsCar::GetDistanceSoundFollow(double d) const
{
    return CarTiming::DistanceSoundFollow(d, Root::CSingleton<Audio::CSoundSettings>::ref().m_eUnitSettings.load());
}

bool CVoiceInstructionsCar::CanPlayLeftRight(const CJunctionEntry* J, double limit, double d) const
{
    int left = 0;
    int right = 0;
    double leftAt = 0;
    double rightAt = 0;
    if (!J || !GetStreetCountToNextJuction(J, left, right, leftAt, rightAt))
        return true;
    switch (J->info)
    {
    case CJunctionBaseData::JIKeepleft:
    case CJunctionBaseData::JIKeepLeftLane:
    case CJunctionBaseData::JIKeepSndLeftLane:
    case CJunctionBaseData::JIKeepThrdLeftLane:
        if (left != 0 && d - leftAt > 100)
            return false;
        break;
    case CJunctionBaseData::JIKeepright:
    case CJunctionBaseData::JIKeepRightLane:
    case CJunctionBaseData::JIKeepSndRightLane:
    case CJunctionBaseData::JIKeepThrdRightLane:
        if (right != 0 && d - rightAt > 100)
            return false;
        break;
    default:
        break;
    }
    switch (J->type)
    {
    case CJunctionBaseData::JTEARight:
    case CJunctionBaseData::JTRight:
    case CJunctionBaseData::JTSharpright:
        return !(right != 0 && limit > rightAt && d - rightAt > 100);
    case CJunctionBaseData::JTEALeft:
    case CJunctionBaseData::JTLeft:
    case CJunctionBaseData::JTSharpleft:
        return !(left != 0 && limit > leftAt && d - leftAt > 100);
    default:
        return true;
    }
}

std::optional<CVoiceInstructionsCar::FloorSentence>
CVoiceInstructionsCar::OnTheFloor(const Routing::CTrackWPPartInterface& part, size_t index, double d, double v,
                                  double pace, const CInstructionData& data, double wait, double age, bool always) const
{
    if (v <= 0 && !always)
        return std::nullopt;
    // The manoeuvres ahead, J first: the first not yet said is said, in the sentence of the one before it when that
    // one is still ahead (a roundabout's exit never carries one: then alone), so that every sentence names the next
    // manoeuvre first.
    const size_t count = part.GetJunctionsCount();
    const CJunctionEntry* const J = part.GetJunctionAt(int(index));
    // How soon the vehicle is there: at its speed, or sooner at the route's pace (out of a bend, onto a faster
    // road, say), driven that many times faster.
    const std::optional<double> here = PartSecondsAt(part, J->fromStartDistance - d);
    const auto secondsTo = [&](const CJunctionEntry& junction, double distance)
    {
        const std::optional<double> there = PartSecondsAt(part, junction.fromStartDistance);
        const double atSpeed = v > 0 ? distance / v : std::numeric_limits<double>::infinity();
        return here && there ? std::min(atSpeed, std::max(0.0, *there - *here) / pace) : atSpeed;
    };
    // The run comes a while after the fix it reads: a junction the vehicle has passed since is behind it, and the
    // next manoeuvre is the one after.
    const size_t ahead = v > 0 && d <= v * age ? Routing::NextManoeuvre(part, index) : index;
    size_t before = count;
    for (size_t at = ahead; at < count && at <= index + kFloorReach;)
    {
        CJunctionEntry* junction = part.GetJunctionAt(int(at));
        const double distance = d + junction->fromStartDistance - J->fromStartDistance;
        const double toJunction = secondsTo(*junction, distance);
        if ((!always && toJunction >= kFloorHorizon) || junction->type == CJunctionBaseData::JTEnd)
            return std::nullopt;
        const bool sayable = !(at == ahead && IsRoundaboutExit(junction->info));
        if (sayable && !SaidAtAll(*junction))
        {
            FloorSentence sentence;
            const CJunctionEntry* carrier = before == count ? nullptr : part.GetJunctionAt(int(before));
            const bool carried = carrier && !IsRoundaboutExit(carrier->info);
            const double carrierDistance = carrier ? d + carrier->fromStartDistance - J->fromStartDistance : 0.0;
            // Only the next manoeuvre carries one: a sentence names it first. Behind one still ahead of the carrier,
            // or while the voice is busy until the carrier is passed, it waits to be said once that one is passed.
            if (carried && (before != ahead || (!always && secondsTo(*carrier, carrierDistance) < wait)))
                return std::nullopt;
            if (!carried)
            {
                sentence.junction = junction;
                sentence.index = at;
                sentence.distance = distance;
                const size_t after = Routing::NextManoeuvre(part, at);
                CJunctionEntry* const next = after < count ? part.GetJunctionAt(int(after)) : nullptr;
                // The one after it goes with it when it is too close to be heard alone, and, as in every prepare
                // and approach, when it follows closely: said later, it would have this one said again before it.
                const double gap = next ? next->fromStartDistance - Routing::ManoeuvreEnd(part, at) : 0.0;
                const bool close = (v > 0 && toJunction < kTooCloseSeconds) ||
                                   (distance <= kFarPrepare && int64_t(gap) < NextDirectionDistance());
                if (close && next &&
                    (next->type != CJunctionBaseData::JTEnd || ToldWithTheOneBefore(part, at, gap, v)) &&
                    !IsRoundaboutExit(junction->info))
                {
                    sentence.next = next;
                    sentence.nextDistance = d + next->fromStartDistance - J->fromStartDistance;
                    sentence.gap = gap;
                }
            }
            else
            {
                sentence.junction = part.GetJunctionAt(int(before));
                sentence.index = before;
                sentence.distance = carrierDistance;
                sentence.next = junction;
                sentence.nextDistance = distance;
                sentence.gap = junction->fromStartDistance - Routing::ManoeuvreEnd(part, before);
            }
            // Approaching when it is as close as an approach; a follow on a route with nothing said yet when it is
            // as far as a follow ("follow the route for 3 kilometres"), the bands saying it later; else a prepare.
            const auto within = [&](CInstructionData::ESoundFlag flag)
            {
                bool ok = false;
                unsigned int least = std::numeric_limits<uint32_t>::max();
                ValidateNavigationCommand(flag, ok, least, sentence.distance, sentence.junction,
                                          Library::SpeedT<double>(v), false);
                return ok;
            };
            // Closer than a second away it is still an approach: "after 3 metres" is nothing a voice says.
            if (within(CInstructionData::SoundFlagApproaching) ||
                sentence.distance <= CarTiming::ApproachReach(RoadOf(*sentence.junction), v))
                sentence.flag = CInstructionData::SoundFlagApproaching;
            else if (always && !sentence.next && within(CInstructionData::SoundFlagFollow))
                sentence.flag = CInstructionData::SoundFlagFollow;
            else
                sentence.flag = CInstructionData::SoundFlagPrepare;
            // Due once waiting any longer would leave it heard whole less than the lead ahead: after what the voice
            // is still saying, the sentence itself, and a run's room.
            CInstructionData said = data;
            said.m_eSoundFlag = sentence.flag;
            said.m_pJunction = sentence.junction;
            said.m_pNextJunction = sentence.next;
            double left = toJunction - wait - SpokenSeconds(said);
            if (!always && left >= kHeardLead + kFloorMargin)
                return std::nullopt;
            // Later than that already: a manoeuvre after it that need not go with it, far enough behind it to be
            // told in time once it is passed, is left out, and what is said is said short, to be heard whole as soon
            // as can be.
            const double toIt = carried ? secondsTo(*sentence.junction, sentence.distance) : toJunction;
            const bool tooClose = v > 0 && toIt < kTooCloseSeconds;
            if (left < kHeardLead && sentence.next && !carried && !tooClose &&
                secondsTo(*sentence.next, sentence.nextDistance) - toIt >= kToldAlone)
            {
                sentence.next = nullptr;
                said.m_pNextJunction = nullptr;
                left = toJunction - wait - SpokenSeconds(said);
            }
            // As an approach whose manoeuvres' words would end past its junction is.
            sentence.shortened = left < kHeardLead || (sentence.flag == CInstructionData::SoundFlagApproaching &&
                                                       wait + ManoeuvreSeconds(said) > toIt);
            return sentence;
        }
        before = at;
        at = Routing::NextManoeuvre(part, at);
    }
    return std::nullopt;
}

double CVoiceInstructionsCar::DestinationSeconds(const CJunctionEntry& end)
{
    CInstructionData alone;
    alone.m_eSoundFlag = CInstructionData::SoundFlagApproaching;
    alone.m_pJunction = &end;
    return SpokenSeconds(alone);
}

bool CVoiceInstructionsCar::ToldWithTheOneBefore(const Routing::CTrackWPPartInterface& part, size_t before, double gap,
                                                 double v) const
{
    const size_t at = Routing::NextManoeuvre(part, before);
    const CJunctionEntry* const end = at < part.GetJunctionsCount() ? part.GetJunctionAt(int(at)) : nullptr;
    if (!end || end->type != CJunctionBaseData::JTEnd || v <= 0 || !m_pRouteTrace ||
        m_pRouteTrace->GetStatus().m_nWPPartIndex + 1 != m_pRouteTrace->GetWPPartsCount())
        return false;
    // A roundabout the route ends on, entered with no exit, says the arrival itself.
    if (part.GetJunctionAt(int(before))->info == CJunctionBaseData::JIRoundaboutenter && at == before + 1)
        return false;
    return gap / v < kFloorMargin + DestinationSeconds(*end);
}

void CVoiceInstructionsCar::Tail(CInstructionData& data, CInstructionData::ESoundFlag flag, CJunctionEntry& J,
                                 CJunctionEntry* N, CJunctionEntry* exit) const
{
    // The exit is said with the entry, at every stage.
    if (exit)
        exit->AddAnnounced(flag);
    if (!N)
        return;
    const auto plainStraight = [](const CJunctionEntry& junction)
    { return junction.type == CJunctionBaseData::JTStraight && junction.info == CJunctionBaseData::JINone; };
    // Said with it; straight on after straight on in the words of the first: the driver goes straight on through both.
    if (data.m_pNextJunction == N)
        N->AddAnnounced(kSaidAfterTheOneBefore);
    if (!(plainStraight(J) && plainStraight(*N)))
    {
        double leftAt = 0;
        double rightAt = 0;
        GetStreetCountToNextJuction(N, data.m_nNextLeftStreetCount, data.m_nNextRightStreetCount, leftAt, rightAt);
    }
}

bool CVoiceInstructionsCar::UpdateStatus(CInstructionData& data, const Position::CLocationBundle& location)
{
    if (!Decide(data, location))
        return false;
    // Heard after what the voice is still saying of the same route; the first words of a new one are heard at once.
    const uint32_t now = CLowTime::TimeGetTickApp();
    const bool newRoute = data.m_pRoute != m_pSpokenRoute.lock();
    const uint32_t from = newRoute ? now : std::max(now, m_nSpeechEnds);
    m_nSpeechEnds = from + uint32_t(std::lround(1000.0 * SpokenSeconds(data)));
    m_pSpokenRoute = data.m_pRoute;
    return true;
}

bool CVoiceInstructionsCar::Decide(CInstructionData& data, const Position::CLocationBundle& location)
{
    if (!m_pRouteTrace || !m_pTrajectory)
        return false;
    Routing::CRouteTrace& trace = *m_pRouteTrace;
    const Routing::COnRouteStatus& status = trace.GetStatus();
    if (status.m_nElementIndex == Routing::COnRouteStatus::kNone)
        return false;
    const size_t partIndex = status.m_nWPPartIndex;
    double d = std::max(0.0, trace.GetDistanceToPartEnd());
    Routing::CTrackWPPartInterface* part = trace.GetAssociatedWPPart();
    if (!part)
        return false;
    const double speedLevel = SpeedLevel(m_pTrajectory->CurrentRoad(), part->GetRCSettings().SpeedLevels());
    const bool fast = speedLevel > 70;
    const Library::SpeedT<double> speed = location.m_raw.m_speed;
    const double v = speed.value();
    const int count = int(part->GetJunctionsCount());
    int index = -1;
    trace.GetValidSectionInfo(static_cast<int>(status.m_nElementIndex), d, index);

    double lead = 0;
    const int leadTime = m_services.audio ? m_services.audio->GetBufferingTime() : 0;
    if (leadTime > 0 && CLowSystem::SysGetPlatformInfo() == kLeadPlatform)
    {
        lead = leadTime * v;
        d = std::max(0.0, d - lead);
    }
    if (m_bNewRoute && index == -1)
        index = 0;
    if (index < 0 || index >= count)
        return false;
    CJunctionEntry* J = part->GetJunctionAt(index);
    if (!J)
        return false;
    PrepareForceInstruction(J);
    const uint32_t now = CLowTime::TimeGetTickApp();
    // A route change counts from the first fix that meets it, as everything here counts from the fixes: not from
    // when it came between two of them.
    if (const std::shared_ptr<Routing::IRoute>& route = trace.GetRoute();
        route && (route != m_pChangedRoute.lock() || route->GetLastModifyTime() != m_nRouteChange))
    {
        m_pChangedRoute = route;
        m_nRouteChange = route->GetLastModifyTime();
        m_nRouteChangeSeen = now;
    }
    const uint32_t seen = now - J->MarkFirstSeen(now);
    const bool forced = IsForced();

    data.m_pRoute = trace.GetRoute();
    data.m_bNoSignal = !location.m_raw.IsValid();
    data.m_gpsPosition = location.m_raw.m_position.l();
    data.m_roadPosition = location.m_snapped.m_position.l();
    data.m_vehicleHeading = location.m_raw.m_course;
    data.m_routeHeading = status.m_heading;
    data.m_dSpeed = v * 3.6;
    data.m_dAccuracy = location.m_raw.m_accuracy.value();

    // The floor reads the speed the vehicle is about to drive at: a standing one, as at the start, drives off at the
    // route's own pace.
    const std::shared_ptr<Routing::IRoute>& driven = trace.GetRoute();
    const double floorSpeed =
        std::max(v, driven && driven->Duration() > 0 ? driven->Length() / driven->Duration() : 0.0);
    // How many times the route's pace the vehicle drives at: by its own speed, so that a standing one drives off at
    // the route's pace.
    const double pace = PaceAgainstTheRoute(*part, J->fromStartDistance - d, v);
    // What the voice still says before anything said now is heard (by the lengths navigation reckons with, whether
    // or not anyone hears it).
    const double wait = m_nSpeechEnds > now ? (m_nSpeechEnds - now) / 1000.0 : 0.0;
    // How long ago the fix was, as the run reads it (a quarter of a second, paced by the fixes); a fix whose time
    // says otherwise is read as fresh.
    const double sinceTheFix = double(int32_t(now - uint32_t(location.m_raw.m_runtime.Get()))) / 1000.0;
    const double age = sinceTheFix >= 0.0 && sinceTheFix <= kOldestFix ? sinceTheFix : 0.0;
    // Start, unless a manoeuvre is so close that it must be said instead.
    if (m_bNewRoute.exchange(false) && !Holds(*J, CInstructionData::SoundFlagStart))
    {
        J->AddAnnounced(CInstructionData::SoundFlagStart);
        CInstructionData start = data;
        start.m_eSoundFlag = CInstructionData::SoundFlagStart;
        if (!OnTheFloor(*part, size_t(index), d, floorSpeed, pace, data, wait + SpokenSeconds(start), age,
                        /*always=*/false))
        {
            Announce(data, CInstructionData::SoundFlagStart, *J);
            return true;
        }
    }
    // A roundabout is one manoeuvre: the one after it comes after its exit.
    CJunctionEntry* const exit = Routing::RoundaboutExitOf(*part, size_t(index));
    const size_t next = Routing::NextManoeuvre(*part, size_t(index));
    CJunctionEntry* N = next < size_t(count) ? part->GetJunctionAt(int(next)) : nullptr;

    data.m_vecSignpostRoadNumbers = RouteNumbers();
    Audio::VoiceLanesInfo lanes;
    if (GetLanesInstructionIntern(*J, lanes))
        data.m_lanes = lanes;
    data.m_vecSignposts = SignpostTexts();

    const bool isEndType = J->type == CJunctionBaseData::JTEnd;
    const bool lastPart = partIndex + 1 == trace.GetWPPartsCount();
    const double remaining = part->GetLength() - trace.GetDistanceFromWPPartStart() - lead;
    // Destination: not again once said as the one after the manoeuvre before it, unless asked to repeat; said once
    // it is near, or sooner where waiting would leave it unheard before it is reached at the speed driven.
    if (isEndType && lastPart && !forced && (J->AnnouncedSet() & kSaidAfterTheOneBefore) != 0)
        return false;
    if (isEndType && lastPart && !IsMinusOne(remaining) && !Holds(*J, CInstructionData::SoundFlagApproaching))
    {
        const double near = Library::Geometry::HaversineDistance(J->position.d(), trace.GetPosition(false)) - lead;
        if ((remaining < kDestinationLeft && near < kDestinationNear) ||
            (v > 0 && remaining / v < kFloorMargin + DestinationSeconds(*J)))
        {
            J->AddAnnounced(CInstructionData::SoundFlagApproaching);
            Announce(data, CInstructionData::SoundFlagApproaching, *J);
            data.m_dJunctionDistance = remaining;
            return true;
        }
    }
    const double immediate = std::max(30.0, v * 3.6 * 0.5);
    data.m_dJunctionDistance = immediate;
    // Waypoint.
    if (isEndType && !lastPart)
    {
        if (remaining >= immediate || std::fabs(remaining) < std::numeric_limits<double>::min())
            return false;
        if (!Holds(*J, CInstructionData::SoundFlagApproaching))
        {
            J->AddAnnounced(CInstructionData::SoundFlagApproaching);
            J->info = CJunctionBaseData::JIWaypoint;
            Announce(data, CInstructionData::SoundFlagApproaching, *J);
            data.m_dJunctionDistance = remaining;
            return true;
        }
    }
    // A manoeuvre that follows closely.
    if (N)
    {
        const double gap = N->fromStartDistance - Routing::ManoeuvreEnd(*part, size_t(index));
        if (static_cast<int64_t>(gap) < NextDirectionDistance())
        {
            data.m_pNextJunction = N;
            data.m_dNextJunctionDistance = d + N->fromStartDistance - J->fromStartDistance;
            data.m_dJunctionsGap = gap;
            if ((N->type == CJunctionBaseData::JTEnd && !ToldWithTheOneBefore(*part, size_t(index), gap, floorSpeed)) ||
                Holds(*J, CInstructionData::SoundFlagApproaching))
                DropNext(data);
        }
    }
    bool ok16 = false;
    unsigned int min16 = std::numeric_limits<uint32_t>::max();
    ValidateNavigationCommand(CInstructionData::SoundFlagFollow, ok16, min16, d, J, speed, false);
    if ((J->AnnouncedSet() & (CInstructionData::SoundFlagPrepare | CInstructionData::SoundFlagApproaching |
                              CInstructionData::SoundFlagEarly)) == 0 &&
        (ok16 || d > kFarPrepare))
        DropNext(data);
    // The floor: a manoeuvre neither said by itself nor with the one before is said now that it is less than the
    // floor away at the speed driven, whatever the bands, the gates and the side streets. On a route nothing was
    // said for yet (a recomputed one), the next manoeuvre is said at once, however far.
    const bool unheard = data.m_pRoute && data.m_pRoute != m_pSpokenRoute.lock();
    if (const std::optional<FloorSentence> floor =
            OnTheFloor(*part, size_t(index), d, floorSpeed, pace, data, unheard ? 0.0 : wait, age, /*always=*/unheard))
    {
        CJunctionEntry& said = *floor->junction;
        Announce(data, floor->flag, said);
        data.m_dJunctionDistance = floor->distance;
        data.m_bShort = floor->shortened;
        DropNext(data);
        if (floor->next)
        {
            data.m_pNextJunction = floor->next;
            data.m_dNextJunctionDistance = floor->nextDistance;
            data.m_dJunctionsGap = floor->gap;
        }
        said.AddAnnounced(floor->flag);
        Tail(data, floor->flag, said, floor->next, Routing::RoundaboutExitOf(*part, floor->index));
        return true;
    }
    if (IsRoundaboutExit(J->info))
        return false;  // said with the roundabout's entry
    // Not while a route is new, nor while the voice still says the last sentence: said now, it would wait behind it
    // (the floor above says what cannot wait). Both by navigation's own reckoning, so that what it announces is the
    // same with sound on or off.
    if (!forced)
    {
        if (now - m_nRouteChangeSeen < kGate)
            return false;
        if (wait > 0.0)
            return false;
    }
    if (IsInsideJunction(m_pRouteTrace, m_pTrajectory, index))
        return false;

    // Follow.
    if (ok16 && !Holds(*J, CInstructionData::SoundFlagFollow) && (seen > min16 || forced) &&
        (GetDistanceSoundFollow(d) || forced))
    {
        Announce(data, CInstructionData::SoundFlagFollow, *J);
        data.m_dJunctionDistance = d;
        J->AddAnnounced(CInstructionData::SoundFlagFollow);
        return true;
    }
    // Frontier.
    if (d < kFrontierNear && !Holds(*J, CInstructionData::SoundFlagFrontier) && seen >= kFrontierSeen &&
        J->type == CJunctionBaseData::JTStateboundary)
    {
        const std::shared_ptr<MapReader::IRoadSimple> road = m_pTrajectory->CurrentRoad();
        const std::shared_ptr<const MapReader::IMap> here = road ? m_services.maps.GetMap(road->GetIso()) : nullptr;
        const std::shared_ptr<const MapReader::IMap> there = m_services.maps.GetMap(J->iso);
        if (here && there && here->IsAmerica() && there->IsAmerica())
            return false;
        Announce(data, CInstructionData::SoundFlagFrontier, *J);
        J->AddAnnounced(kAllLowFlags);
        return true;
    }
    const auto laneLead = [&]
    {
        Audio::VoiceLanesInfo hint;
        return GetLanesInstructionIntern(*J, hint) ? 2 * v : 0.0;
    };
    // Early.
    bool ok8 = false;
    unsigned int min8 = std::numeric_limits<uint32_t>::max();
    ValidateNavigationCommand(CInstructionData::SoundFlagEarly, ok8, min8, d, J, speed, false);
    if (ok8 && !Holds(*J, CInstructionData::SoundFlagEarly) && (seen > min8 || forced))
    {
        const double said = d - laneLead();
        if (GetDistanceSound(said))
        {
            Announce(data, CInstructionData::SoundFlagEarly, *J);
            data.m_dJunctionDistance = said;
            J->AddAnnounced(CInstructionData::SoundFlagEarly);
            Tail(data, CInstructionData::SoundFlagEarly, *J, N, exit);
            return true;
        }
    }
    // Prepare.
    bool ok1 = false;
    unsigned int min1 = std::numeric_limits<uint32_t>::max();
    ValidateNavigationCommand(CInstructionData::SoundFlagPrepare, ok1, min1, d, J, speed, false);
    const CarTiming::Road road = RoadOf(*J);
    const bool prepareDue =
        !Holds(*J, CInstructionData::SoundFlagPrepare) && (seen > min1 || forced) &&
        ((fast && d >= 300 && d < 450) || (!fast && d >= 200 && d < 350) ||
         (road.controlledAccess && d >= 300 && d < 3200) || !Holds(*J, CInstructionData::SoundFlagEarly) || forced);
    if (prepareDue && ok1 && !Holds(*J, CInstructionData::SoundFlagApproaching))
    {
        const double said = d - laneLead();
        if (GetDistanceSound(said))
        {
            J->AddAnnounced(CInstructionData::SoundFlagPrepare);
            Announce(data, CInstructionData::SoundFlagPrepare, *J);
            data.m_dJunctionDistance = said;
            switch (J->info)
            {
            case CJunctionBaseData::JIKeepleft:
            case CJunctionBaseData::JIKeepright:
            case CJunctionBaseData::JIRoundaboutenter:
            case CJunctionBaseData::JIMotorway:
                break;
            default:
                GetStreetCountToNextJuction(J, data.m_nLeftStreetCount, data.m_nRightStreetCount,
                                            data.m_dLeftStreetDistance, data.m_dRightStreetDistance);
            }
            Tail(data, CInstructionData::SoundFlagPrepare, *J, N, exit);
            return true;
        }
    }
    // Approaching.
    const bool isEnd = J->info == CJunctionBaseData::JIWaypoint || isEndType;
    bool ok2 = false;
    unsigned int min2 = std::numeric_limits<uint32_t>::max();
    ValidateNavigationCommand(CInstructionData::SoundFlagApproaching, ok2, min2, d, J, speed, isEnd);
    if (!ok2 || Holds(*J, CInstructionData::SoundFlagApproaching) || (seen <= min2 && !forced))
        return false;
    Announce(data, CInstructionData::SoundFlagApproaching, *J);
    data.m_dJunctionDistance = d;
    J->AddAnnounced(CInstructionData::SoundFlagApproaching);
    // Too close for the manoeuvres' words to end before the junction: its words alone, with the one after it only
    // when that one has not been said. (A road's name the approach leaves out when it is short; the end says
    // nothing but itself anyway.)
    if (!isEnd && v > 0 && ManoeuvreSeconds(data) > d / v)
    {
        data.m_bShort = true;
        if (data.m_pNextJunction && SaidAtAll(*data.m_pNextJunction))
            DropNext(data);
    }
    Tail(data, CInstructionData::SoundFlagApproaching, *J, N, exit);
    return true;
}
}  // namespace Navigation
