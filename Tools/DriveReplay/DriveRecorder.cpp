/*
 * Writes what position, navigation, routing and audio report during a drive into its log. The
 * constructor connects a handler to each signal it records, and a handler turns what it is given
 * into "key=value" fields and adds them under its kind. Routes and compute ids go through the
 * log's naming, so that lines of different kinds can be matched by "R1" or "J1". With an audio
 * module the recorder also follows each sound through the timeline, and has the module build the
 * input of an instruction or warning just to log its text.
 */
#include "DriveReplay/DriveRecorder.h"

#include "DriveReplay/DriveLog.h"
#include "DriveReplay/JunctionLines.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Audio/Source/Audio/SoundInputs/AudioInput.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace DriveReplay
{
namespace
{
std::string RoadOf(const MapReader::CObjectId& road)
{
    // An id that is invalid or empty gives a dash, so the field after "road=" is never blank.
    if (!road.IsValid() || road.IsEmpty())
        return "-";
    std::ostringstream text;
    text << road;
    return text.str();
}

// One element of a sign: "/" for a line break, else its kind and name, with its shield (shape and label) or its
// pictogram code.
std::string SignElement(const Navigation::CSignInfoElement& element)
{
    // Indexed by the element type's number: the order has to follow the enum, and a type added
    // there needs a name here, or the lookup runs past the end.
    static const char* const kKinds[] = {"/",        "route",     "exitnumber", "street",
                                         "exitname", "pictogram", "place",      "other"};
    if (element.m_eType == Navigation::CSignInfoElement::LineBreak)
        return "/";
    std::string text = kKinds[element.m_eType] + std::string("=") + CDriveLog::Quoted(element.m_strName.GetBuffer());
    if (element.m_eType == Navigation::CSignInfoElement::Pictogram)
        text += "#" + std::to_string(static_cast<int>(element.m_ePictogram));
    const Navigation::CRouteNumberFormat& shield = element.m_numberFormat;
    // A shield is added only when its shape is not 0, as shape, label and number colour: a route
    // "A9" with shape 3 and colour 1 reads route="A9"(3 "A9" 1).
    if (static_cast<int>(shield.m_eShape) != 0)
        text += "(" + std::to_string(static_cast<int>(shield.m_eShape)) + " " +
                CDriveLog::Quoted(shield.m_strInsideNumber.GetBuffer()) + " " +
                std::to_string(static_cast<int>(shield.m_eNumberColor)) + ")";
    return text;
}

// A junction of the route as its part's index and its type, "-" for none.
std::string JunctionOf(const Navigation::CRouteJunction& junction)
{
    if (!junction.Get())
        return "-";
    // Index 4 and type 7 give "#4/7".
    return "#" + std::to_string(junction.m_nIndex) + "/" + std::to_string(static_cast<int>(junction.Get()->type));
}

std::string WarningKind(const std::shared_ptr<Navigation::CWarningInfo>& warning)
{
    // The casts are tried in turn and the first that fits names the warning, so a class derived
    // from another one here has to be tested before its base. A null warning fails every cast and
    // ends as "other".
    if (const auto* traffic = dynamic_cast<const Navigation::CTrafficInfo*>(warning.get()))
        return "traffic delay=" + CDriveLog::Seconds(traffic->m_delay.value());
    if (const auto* scout = dynamic_cast<const Navigation::CScoutInfo*>(warning.get()))
        return "scout saved=" + CDriveLog::Seconds(scout->m_timeDiff.value());
    if (const auto* crossing = dynamic_cast<const Navigation::CRailwayInfo*>(warning.get()))
        return "railway at=" + CDriveLog::Degrees(crossing->m_position) +
               " in=" + CDriveLog::Metres(crossing->m_distance);
    if (const auto* turn = dynamic_cast<const Navigation::CTurnInfo*>(warning.get()))
        return "turn at=" + CDriveLog::Degrees(turn->m_position) + " in=" + CDriveLog::Metres(turn->m_distance);
    if (const auto* camera = dynamic_cast<const Navigation::CRadarInfo*>(warning.get()))
        return "camera at=" + CDriveLog::Degrees(camera->m_position) + " in=" + CDriveLog::Metres(camera->m_distance);
    // Both speeds are held in m/s and written in km/h, as in the speedlimit lines.
    if (const auto* limit = dynamic_cast<const Navigation::CSpeedLimitInfo*>(warning.get()))
        return "speeding limit=" + CDriveLog::Kmh(limit->m_currentLimit.value()) +
               " speed=" + CDriveLog::Kmh(limit->m_vehicleSpeed.value());
    return "other";
}
}  // namespace

CDriveRecorder::CDriveRecorder(CDriveLog& log, Position::ISDKPosition& position,
                               Navigation::INavigationSignals* navigation, Routing::IRoutingSignals& routing,
                               Audio::ISDKAudio* audio)
    : m_log(log), m_position(position), m_pAudio(audio)
{
    position.m_locationUpdated.connect(this, &CDriveRecorder::Fix);
    // Without navigation the fixes and routing's events are still recorded, which is what a drive
    // with the position module alone has to show.
    if (navigation)
    {
        navigation->m_currentRouteChanged.connect(this, &CDriveRecorder::RouteChanged);
        navigation->m_waypointPassed.connect(this, &CDriveRecorder::WaypointPassed);
        navigation->m_finishReached.connect(this, &CDriveRecorder::FinishReached);
        navigation->m_vehicleTypeChanged.connect(this, &CDriveRecorder::VehicleType);
        navigation->m_trafficChanged.connect(this, &CDriveRecorder::Traffic);
        navigation->m_onRouteInfoChanged.connect(this, &CDriveRecorder::OnRouteInfo);
        navigation->m_currentStreetChanged.connect(this, &CDriveRecorder::Street);
        navigation->m_betterRouteFound.connect(this, &CDriveRecorder::BetterRoute);
        navigation->m_speedLimitChanged.connect(this, &CDriveRecorder::SpeedLimit);
        navigation->m_radarChanged.connect(this, &CDriveRecorder::Camera);
        navigation->m_railwayChanged.connect(this, &CDriveRecorder::Railway);
        navigation->m_dangerTurnChanged.connect(this, &CDriveRecorder::DangerTurn);
        navigation->m_poisOnRouteChanged.connect(this, &CDriveRecorder::PoisOnRoute);
        navigation->m_poisChanged.connect(this, &CDriveRecorder::PoisNearby);
        navigation->m_highwayExitsChanged.connect(this, &CDriveRecorder::HighwayExits);
        navigation->m_signpostsChanged.connect(this, &CDriveRecorder::Signposts);
        navigation->m_directionChanged.connect(this, &CDriveRecorder::Directions);
        navigation->m_lanesChanged.connect(this, &CDriveRecorder::Lanes);
        navigation->m_instructionReady.connect(this, &CDriveRecorder::Instruction);
        navigation->m_audioWarningReady.connect(this, &CDriveRecorder::Warning);
    }
    routing.RecomputeStarted.connect(this, &CDriveRecorder::RecomputeStarted);
    routing.RecomputeFinished.connect(this, &CDriveRecorder::RecomputeFinished);
    routing.RecomputeError.connect(this, &CDriveRecorder::RecomputeError);
    routing.ScoutComputeFinished.connect(this, &CDriveRecorder::ScoutFinished);
    routing.RouteComputeError.connect(this, &CDriveRecorder::ComputeError);
    // The callback holds a bare pointer to this recorder, so it must not stay set beyond the
    // recorder's life; the destructor clears it.
    if (m_pAudio)
        m_pAudio->SetSoundTimeline([this](const Audio::SoundEvent& event) { Sound(event); });
}

CDriveRecorder::~CDriveRecorder()
{
    // The module is called here once more, so it has to outlive the recorder.
    if (m_pAudio)
        m_pAudio->SetSoundTimeline(nullptr);
}

void CDriveRecorder::Sound(const Audio::SoundEvent& event)
{
    // Indexed by the role's kind, so the order has to follow that enum.
    static const char* const kKinds[] = {"notice", "warning", "instruction"};
    Audio::AudioInput& input = *event.input;
    // The serial ties the lines of one sound together: "queued #3" with its text, then "start #3",
    // then "end #3 ms=1800" or "cut #3" with its cause.
    const std::string sound = "#" + std::to_string(input.m_nSerial);
    switch (event.what)
    {
    case Audio::SoundEvent::Queued:
        // Kind, route and text are written only here; the later lines of the sound carry just the
        // serial, and a reader looks the rest up in this one.
        m_log.Add("audio", "queued " + sound + " " + kKinds[input.m_role.kind] + " " +
                               m_log.RouteName(input.m_role.route) + " " +
                               CDriveLog::Quoted(input.Serialize(false).GetBuffer()));
        break;
    case Audio::SoundEvent::Started:
        m_log.Add("audio", "start " + sound);
        break;
    case Audio::SoundEvent::Ended:
        m_log.Add("audio", "end " + sound + " ms=" + std::to_string(event.heardMs));
        break;
    case Audio::SoundEvent::Cut:
        // A cut sound tells how long it was heard and what cut it. A dropped one, below, has a
        // cause but no time.
        m_log.Add("audio", "cut " + sound + " ms=" + std::to_string(event.heardMs) + " by=" +
                               Audio::CauseName(event.cause));
        break;
    case Audio::SoundEvent::Dropped:
        m_log.Add("audio", "dropped " + sound + " by=" + Audio::CauseName(event.cause));
        break;
    }
}

void CDriveRecorder::Fix(const Position::CLocationBundle& bundle)
{
    std::string fields = "raw=" + CDriveLog::Degrees(bundle.m_raw.m_position) +
                         " snapped=" + CDriveLog::Degrees(bundle.m_snapped.m_position) +
                         " road=" + RoadOf(bundle.m_roadId);
    // The trace is not part of the bundle: it is asked of the position module as it stands when
    // the fix arrives. Without one the line ends after the road.
    if (const std::shared_ptr<Routing::CRouteTrace> trace = m_position.GetCurrentRouteTrace())
    {
        // The distance along the route is written only while on it, as in "route=R1 on
        // along=1250.0"; off it the line says "off" and stops there.
        const bool onRoute = !trace->GetStatus().IsOutOfRoute();
        fields += " route=" + m_log.RouteName(trace->GetRoute()) + (onRoute ? " on" : " off");
        if (onRoute)
            fields += " along=" + CDriveLog::Metres(trace->GetDistanceFromRouteStart());
    }
    m_log.Add("fix", fields);
}

void CDriveRecorder::RouteChanged(std::shared_ptr<Routing::IRoute> route)
{
    // Without a route this is "-" and makes up the whole line, which marks the moment navigation
    // lost its route.
    std::string fields = m_log.RouteName(route);
    if (route)
    {
        // A trace made just for this, set to the route's start to read the first position; the one
        // the position module follows is not touched.
        Routing::CRouteTrace start(route, 0, 0);
        start.ResetToStart();
        fields += " parts=" + std::to_string(route->PartCount()) + " length=" + CDriveLog::Metres(route->Length()) +
                  " duration=" + CDriveLog::Seconds(route->Duration()) +
                  " from=" + CDriveLog::Degrees(start.GetPosition(false));
        // The junctions are added before the route's own line. In the same millisecond the log's
        // sort keeps that order too, since "junction" comes before "route".
        for (const std::string& junction : JunctionLines(route))
            m_log.Add("junction", m_log.RouteName(route) + " " + junction);
    }
    m_log.Add("route", fields);
}

void CDriveRecorder::WaypointPassed(unsigned int part)
{
    // The part is written as the signal gives it, with no shift to count from 1.
    m_log.Add("waypoint", "part=" + std::to_string(part));
}

void CDriveRecorder::FinishReached()
{
    m_log.Add("finish");
}

void CDriveRecorder::VehicleType(Routing::ERouteVehicle vehicle)
{
    // Written as the enum's number, so renumbering the vehicles changes the logs.
    m_log.Add("vehicle", std::to_string(static_cast<int>(vehicle)));
}

void CDriveRecorder::Traffic(const Navigation::CTrafficInfo& info)
{
    // The route is the one the traffic was worked out for and gets the same name as in its "route"
    // line; a null one gives "-".
    m_log.Add("traffic", m_log.RouteName(info.m_pRoute) + " delay=" + CDriveLog::Seconds(info.m_delay.value()) +
                             " level=" + std::to_string(info.m_nTrafficLevel) +
                             " avoid=" + (info.m_bNeedAvoid ? "1" : "0"));
}

void CDriveRecorder::OnRouteInfo(const Navigation::COnRouteInfo& info)
{
    char progress[32];
    // Progress has a format of its own with four decimals, where Metres and Seconds keep one: 0.25
    // becomes "0.2500".
    std::snprintf(progress, sizeof progress, "%.4f", static_cast<double>(info.m_fRouteProgress));
    m_log.Add("onroute", "left=" + CDriveLog::Metres(info.m_distanceToEnd.value()) +
                             " time=" + CDriveLog::Seconds(info.m_timeToEnd.value()) + " progress=" + progress);
}

void CDriveRecorder::Street(const Navigation::CStreetInfo& info)
{
    // Street and city are quoted as they can hold spaces. The other texts are not, so an empty one
    // leaves just its key, as in "left= right=".
    m_log.Add("street",
              CDriveLog::Quoted(info.m_strStreet.GetBuffer()) + " number=" + info.m_strRoadNumber.GetBuffer() +
                  " city=" + CDriveLog::Quoted(info.m_strCity.GetBuffer()) +
                  " country=" + info.m_strCountryIso.GetBuffer() + " left=" + info.m_strNumberLeft.GetBuffer() +
                  " right=" + info.m_strNumberRight.GetBuffer() +
                  " element=" + std::to_string(static_cast<int>(info.m_eElementType)));
}

void CDriveRecorder::PoisOnRoute(const std::vector<Navigation::CPoiInfo>& pois, bool final)
{
    // The signal tells whether the list is complete or still growing, and the first word keeps
    // that apart. An empty list is logged as well, with "count=0".
    std::string line = std::string(final ? "final" : "partial") + " count=" + std::to_string(pois.size());
    for (const Navigation::CPoiInfo& poi : pois)
        line += " " + CDriveLog::Quoted(poi.m_strName.GetBuffer()) + "@" + std::to_string(poi.m_dwDistance) + "m";
    m_log.Add("poionroute", line);
}

void CDriveRecorder::PoisNearby(const std::vector<Navigation::CPoiInfo>& pois)
{
    // These carry a category after the name where the ones on the route carry a distance. The
    // count stands first, so an emptied list still shows.
    std::string line = "count=" + std::to_string(pois.size());
    for (const Navigation::CPoiInfo& poi : pois)
        line += " " + CDriveLog::Quoted(poi.m_strName.GetBuffer()) + "/" +
                std::to_string(static_cast<int>(poi.m_eCategory));
    m_log.Add("pois", line);
}

void CDriveRecorder::HighwayExits(const std::vector<Navigation::CHighwayExitInfo>& exits)
{
    std::string line = "count=" + std::to_string(exits.size());
    // Number and name are both quoted, so an exit that lacks one still shows two texts before its
    // distance.
    for (const Navigation::CHighwayExitInfo& exit : exits)
        line += " " + CDriveLog::Quoted(exit.m_strExitNumber.GetBuffer()) + " " +
                CDriveLog::Quoted(exit.m_strExitName.GetBuffer()) + "@" + CDriveLog::Metres(exit.m_dDistance);
    m_log.Add("exits", line);
}

void CDriveRecorder::Signposts(const std::vector<Navigation::CNaviSignInfo>& signs)
{
    std::string line = "count=" + std::to_string(signs.size());
    for (const Navigation::CNaviSignInfo& sign : signs)
    {
        line += " [";
        // The elements stand in the sign's own order with one space between them, a line break as
        // "/": [exitnumber="12" / street="Main"]@350.0 p=2.
        for (size_t i = 0; i < sign.m_elements.size(); ++i)
            line += (i ? " " : "") + SignElement(sign.m_elements[i]);
        line += "]@" + CDriveLog::Metres(sign.m_dDistance) + " p=" + std::to_string(sign.GetPriority());
        // One colour that is set is enough to print all three, as text, background and border, so
        // their places stay fixed.
        if (sign.m_nTextColor || sign.m_nBackgroundColor || sign.m_nBorderColor)
        {
            // The prefix takes 9 characters, three colours of 8 digits 24 and the slashes 2: 35,
            // and 36 with the closing zero.
            char colours[40];
            std::snprintf(colours, sizeof colours, " colours=%08x/%08x/%08x", sign.m_nTextColor,
                          sign.m_nBackgroundColor, sign.m_nBorderColor);
            line += colours;
        }
        // The turn's direction and type are written only for a valid junction view, so a sign
        // without " view=" has none.
        if (sign.m_junctionView.IsValid())
            line += " view=" + std::to_string(static_cast<int>(sign.m_junctionView.m_eTurnDirection)) + "/" +
                    std::to_string(static_cast<int>(sign.m_junctionView.m_eTurnType));
    }
    m_log.Add("signs", line);
}

void CDriveRecorder::Directions(const Navigation::CDirectionInfo& info)
{
    // Each field is written on every change: a missing junction gives "-" but keeps its distance,
    // and the tunnel's remainder is there for "tunnel=0" too.
    m_log.Add("directions",
              "primary=" + JunctionOf(info.m_primaryJunction) + "@" + CDriveLog::Metres(info.m_dPrimaryDistance) +
                  " secondary=" + JunctionOf(info.m_secondaryJunction) + "+" +
                  CDriveLog::Metres(info.m_dSecondaryDistance) + " tunnel=" + (info.m_bInTunnel ? "1" : "0") +
                  " remaining=" + CDriveLog::Metres(info.m_dTunnelRemaining));
}

std::string LanesFields(const Navigation::CLanesInfo& info)
{
    // Without roads there are no lanes to show, and neither the active flag nor the distance is
    // written.
    if (info.m_roads.empty())
        return "none";
    std::string line = std::string("active=") + (info.m_bActive ? "1" : "0") + " at=" +
                       CDriveLog::Metres(info.m_dDistance.value());
    for (const Navigation::CRouteRoadData& road : info.m_roads)
    {
        // One character for each lane, in the order they are stored: "|--*" is a road with three
        // lanes, the third highlighted.
        line += " " + RoadOf(road.m_id) + "|";
        for (const CLaneInfo& lane : road.m_lanes)
            line += lane.IsHighlighted() ? '*' : '-';
    }
    return line;
}

std::string TextHash(const std::string& text)
{
    // FNV-1a with 64 bits: each byte is mixed in by xor before the multiplication, whose overflow
    // wraps as unsigned arithmetic does. The result depends on the bytes alone, so it is the same
    // in every run, which std::hash does not promise.
    uint64_t hash = 14695981039346656037ull;
    // Read as unsigned, so that a byte above 127 is not sign-extended into the upper bits of the
    // hash.
    for (const unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    // 16 hex digits and the closing zero; the padding with zeros keeps each hash equally long.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

void CDriveRecorder::Lanes(const Navigation::CLanesInfo& info)
{
    m_log.Add("lanes", LanesFields(info));
}

void CDriveRecorder::Instruction(const Audio::CInstructionData& instruction)
{
    using Data = Audio::CInstructionData;
    // An instruction equal to a default one has nothing in it, and the log shows that as "none".
    if (instruction == Data())
        m_log.Add("instruction", "none");
    // Without a sound flag or a junction there is nothing to describe. The return also guards the
    // junction, which is dereferenced below.
    if (instruction.m_eSoundFlag == Data::SoundFlagNone || !instruction.m_pJunction)
        return;
    // Flags are written by name, so a line does not depend on their numbers. A flag with no case
    // here reads "none" and needs one to be told apart.
    const auto say = [](Data::ESoundFlag flag)
    {
        switch (flag)
        {
        case Data::SoundFlagPrepare:
            return "prepare";
        case Data::SoundFlagApproaching:
            return "approaching";
        case Data::SoundFlagEarly:
            return "early";
        case Data::SoundFlagFollow:
            return "follow";
        case Data::SoundFlagFrontier:
            return "frontier";
        case Data::SoundFlagStart:
            return "start";
        default:
            return "none";
        }
    };
    const Routing::CJunctionEntry& junction = *instruction.m_pJunction;
    std::string line = std::string("say=") + say(instruction.m_eSoundFlag) +
                       " vehicle=" + std::to_string(int(instruction.m_eVehicle)) +
                       " junction=" + std::to_string(int(junction.type)) + "/" + std::to_string(int(junction.info)) +
                       " at=" + CDriveLog::Degrees(junction.position) +
                       " in=" + CDriveLog::Metres(instruction.m_dJunctionDistance);
    // Only with a second junction to announce; the gap is written along with it, as it means
    // nothing alone.
    if (instruction.m_pNextJunction)
        line += " then=" + std::to_string(int(instruction.m_pNextJunction->type)) +
                " gap=" + CDriveLog::Metres(instruction.m_dJunctionsGap);
    // The number of lanes, how many to take and how many lie to the left: "lanes=3/1/0".
    if (instruction.m_lanes.m_nLanesCount > 0)
        line += " lanes=" + std::to_string(instruction.m_lanes.m_nLanesCount) + "/" +
                std::to_string(instruction.m_lanes.m_nLanesToTake) + "/" +
                std::to_string(instruction.m_lanes.m_nLanesOnLeft);
    // Zero is a real count and is printed, a negative one is not taken as a count. One side at
    // zero or above prints both, so "streets=2/-1" is possible.
    if (instruction.m_nLeftStreetCount >= 0 || instruction.m_nRightStreetCount >= 0)
        line += " streets=" + std::to_string(instruction.m_nLeftStreetCount) + "/" +
                std::to_string(instruction.m_nRightStreetCount);
    // Numbers and sign texts repeat their key, one for each entry, so several stay apart without a
    // separator of their own.
    for (const Root::CString& number : instruction.m_vecSignpostRoadNumbers)
        line += " number=" + CDriveLog::Quoted(number.GetBuffer());
    for (const Audio::VoiceSingpostInfo& sign : instruction.m_vecSignposts)
        line += " sign=" + CDriveLog::Quoted(sign.m_strText.GetBuffer());
    // What the audio module makes of it: the sentence, or the names of the voice's phrases.
    if (m_pAudio)
    {
        // The input is made for its text only; the recorder does not play it. "audio=-" means the
        // module made none, while no audio field at all means there is no module.
        const std::shared_ptr<Audio::AudioInput> input = m_pAudio->CreateVoiceInstructionAudioInput(instruction);
        line += " audio=" + (input ? CDriveLog::Quoted(input->Serialize(false).GetBuffer()) : std::string("-"));
    }
    m_log.Add("instruction", line);
}

void CDriveRecorder::BetterRoute(const Navigation::CScoutInfo& info)
{
    // The signal also comes without a route, when there is no better one to offer. The line says
    // so, and the rest of the info is left unread.
    if (!info.m_pRoute)
    {
        m_log.Add("scout", "none");
        return;
    }
    // The route gets its name here if the log has not seen it before, and keeps it should
    // navigation switch to it later.
    m_log.Add("scout", m_log.RouteName(info.m_pRoute) + " saved=" + CDriveLog::Seconds(info.m_timeDiff.value()) +
                           " length=" + CDriveLog::Metres(info.m_lengthDiff.value()) +
                           " split=" + CDriveLog::Degrees(info.m_splitPoint) +
                           " at=" + CDriveLog::Metres(info.m_splitDistance.value()) +
                           " box=" + CDriveLog::Box(info.m_detourBoundary));
}

void CDriveRecorder::SpeedLimit(const Navigation::CSpeedLimitInfo& info)
{
    std::string fields =
        "limit=" + CDriveLog::Kmh(info.m_currentLimit.value()) + " city=" + (info.m_bInCity ? "1" : "0");
    // Limit, distance and place of the next change are written only when its position is valid, so
    // a line without "next=" knows of no change ahead.
    if (info.m_nextLimitPosition.IsValid())
        fields += " next=" + CDriveLog::Kmh(info.m_nextLimit.value()) +
                  " in=" + CDriveLog::Metres(info.m_nextLimitDistance) +
                  " at=" + CDriveLog::Degrees(info.m_nextLimitPosition);
    fields += " speed=" + CDriveLog::Kmh(info.m_vehicleSpeed.value()) +
              (info.m_eSpeedUnits == Navigation::CSpeedLimitInfo::Mph ? " mph" : " kmh");
    m_log.Add("speedlimit", fields);
}

void CDriveRecorder::Camera(const Navigation::CRadarInfo& info)
{
    // An info without a valid position stands for no camera, so "none" ends the camera named in
    // the lines before.
    if (!info.m_position.IsValid())
    {
        m_log.Add("camera", "none");
        return;
    }
    // The fixed words take 20 characters and the closing zero one, which leaves 27 for the two
    // numbers. They are rounded to whole numbers and printed as they come, without the conversion
    // Kmh makes.
    char limits[48];
    std::snprintf(limits, sizeof limits, " limit=%.0f recommended=%.0f", info.m_cameraSpeedLimit,
                  info.m_recommendedSpeed);
    m_log.Add("camera", "id=" + std::to_string(info.m_cameraId) + " type=" + std::to_string(info.m_eRadarType) +
                            " at=" + CDriveLog::Degrees(info.m_position) + " in=" + CDriveLog::Metres(info.m_distance) +
                            limits);
}

void CDriveRecorder::Railway(const Navigation::CRailwayInfo& info)
{
    // As with the camera, an invalid position is logged as "none" and ends the crossing before it.
    m_log.Add("railway", info.m_position.IsValid()
                             ? "at=" + CDriveLog::Degrees(info.m_position) + " in=" + CDriveLog::Metres(info.m_distance)
                             : std::string("none"));
}

void CDriveRecorder::DangerTurn(const Navigation::CTurnInfo& turn)
{
    // An invalid position means no turn ahead; angle, radius and the rest are then not written.
    if (!turn.m_position.IsValid())
    {
        m_log.Add("turn", "none");
        return;
    }
    char shape[96];
    // A direction other than 0 reads as "right". Angle and radius are rounded to whole numbers, so
    // small differences between runs do not show.
    std::snprintf(shape, sizeof shape, " %s angle=%.0f radius=%.0f parts=%u", turn.m_eDirection ? "right" : "left",
                  turn.m_angle, turn.m_radius, turn.m_parts);
    m_log.Add("turn", "at=" + CDriveLog::Degrees(turn.m_position) + " in=" + CDriveLog::Metres(turn.m_distance) +
                          shape + " speed=" + CDriveLog::Kmh(turn.m_speed.value()) + (turn.m_bMerged ? " in-turn" : ""));
}

void CDriveRecorder::Warning(std::shared_ptr<Navigation::CWarningInfo> warning)
{
    // The kind comes from the warning's actual class, so the line is useful without audio as well.
    std::string fields = WarningKind(warning);
    // What the audio module makes of it, spoken words or the name of a sound.
    if (m_pAudio)
    {
        // The warning goes through navigation's own conversion into audio data first, since the
        // module takes that and not the warning itself.
        const std::shared_ptr<Audio::AudioInput> input =
            m_pAudio->CreateWarningAudioInput(Navigation::CSDKNavigation::GenerateAudioWarningData(warning));
        fields += " audio=" + (input ? CDriveLog::Quoted(input->Serialize(false).GetBuffer()) : std::string("-"));
    }
    m_log.Add("warning", fields);
}

void CDriveRecorder::RecomputeStarted(Id id)
{
    // Begin, end and error share the kind "recompute" and the id's name, so one job can be
    // followed: "begin J1", then "end J1 R2".
    m_log.Add("recompute", "begin " + m_log.IdName(id));
}

void CDriveRecorder::RecomputeFinished(Id id, Route route)
{
    // A recompute that ends without a route is logged with "-" in its place.
    m_log.Add("recompute", "end " + m_log.IdName(id) + " " + m_log.RouteName(route));
}

void CDriveRecorder::RecomputeError(Id id, Routing::CComputeStatus::EResult result)
{
    // The result is the enum's number, here and in ComputeError.
    m_log.Add("recompute", "error " + m_log.IdName(id) + " result=" + std::to_string(static_cast<int>(result)));
}

void CDriveRecorder::ScoutFinished(Id id, Routing::IRoutingSignals::Trace, Route route)
{
    // The kind differs from the "scout" of BetterRoute: this is routing's job ending, that is what
    // navigation made known of a better route. The trace is not logged.
    m_log.Add("scoutjob", "finished " + m_log.IdName(id) + " " + m_log.RouteName(route));
}

void CDriveRecorder::ComputeError(Id id, Routing::CComputeStatus::EResult result)
{
    // A kind of its own, so that a failed route computation is not mistaken for a failed
    // recompute.
    m_log.Add("computeerror", m_log.IdName(id) + " result=" + std::to_string(static_cast<int>(result)));
}
}  // namespace DriveReplay
