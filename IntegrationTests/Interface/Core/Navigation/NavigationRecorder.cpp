/*
 * Writes the signals of a navigation manager as lines of text and decides whether such a line
 * agrees with one of a host's drive log. The constructor connects one slot to each signal, and a
 * slot appends one line to `lines` per call; some also keep the route or the places behind that
 * line in a list of their own. On the comparing side, PublicFieldsOf rewrites a host line into the
 * slots' wording, and SameResult runs it and then compares number by number. The slots and the
 * expressions in PublicFieldsOf therefore share one text format: a word, a space or a field order
 * changed in one must be changed in the other.
 */
#include "Interface/Core/Navigation/NavigationRecorder.h"

#include "Core/Navigation/WarningConversions.h"
#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Private/CountryCodes/IsoConversion.h"
#include "Core/Routing/SettingsConversions.h"

#include "DriveReplay/DriveLog.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <sstream>

namespace InterfaceTest
{
namespace
{
using namespace Morva::Navigation;

// Takes the widest signed type, so narrower integers print unchanged. A floating argument loses
// its fraction on the way in, toward zero: 49.9 prints as 49.
std::string Number(int64_t value)
{
    return std::to_string(value);
}

// "/" for a line break, else the kind and the text, with the pictogram or the shield: as the host writes an
// element.
std::string Element(const NaviSignInfo::SignElement& element)
{
    // Indexed by the enumerator's number, so the order must follow ESignElementType, and a value
    // added there needs its entry here at the same place.
    static const char* const kKinds[] = {"/", "route", "exitnumber", "street", "exitname", "pictogram", "place",
                                         "other"};
    if (element.type == ESignElementType::LineBreak)
        return "/";
    // The std::string around "=" makes this a concatenation; two character pointers cannot be
    // added.
    std::string text = kKinds[static_cast<int>(element.type)] + std::string("=") +
                       DriveReplay::CDriveLog::Quoted(element.text);
    if (element.type == ESignElementType::Pictogram)
        text += "#" + Number(static_cast<int>(element.pictogram));
    const NaviSignInfo::RouteNumberFormat& shield = element.numberFormat;
    // Shape, inner number and colour in that order: shape 3 with colour 2 gives "(3 ", the quoted
    // number, then " 2)". An element without a shield gets no brackets at all.
    if (shield.shape != ENumberShape::None)
        text += "(" + Number(static_cast<int>(shield.shape)) + " " +
                DriveReplay::CDriveLog::Quoted(shield.insideNumber) + " " +
                Number(static_cast<int>(shield.numberColor)) + ")";
    return text;
}

std::string Maneuver(const Morva::Router::Maneuver& maneuver)
{
    // Only the validity is written. PublicFieldsOf cuts a host's "#12/3" down to the same "#", so
    // the two agree on whether there is a maneuver, not on which.
    return maneuver.valid ? "#" : "-";
}

// Each "/TYPE" of a place after its name as "/CATEGORY".
std::string PublicCategoriesOf(const std::string& hostLine)
{
    // The lookahead accepts digits only where a space or the end follows, and leaves that space
    // unconsumed, so it is copied with the text after the match.
    static const std::regex kPlaceType(R"(/([0-9]+)(?= |$))");
    std::string line;
    // End of the last match replaced; everything between two matches is copied as it stands. In
    // "a/12 b/3" the first match is at 1 with length 3, so copied becomes 4 and the second round
    // copies the two characters " b" before its own number.
    size_t copied = 0;
    for (std::sregex_iterator type(hostLine.begin(), hostLine.end(), kPlaceType), end; type != end; ++type)
    {
        // The host's number is an engine type, while Pois prints an EPoiCategory. The same
        // conversion as for a single POI type brings both lines to category numbers.
        const auto engine = static_cast<MapReader::EPoiType>(std::stoi((*type)[1].str()));
        line += hostLine.substr(copied, static_cast<size_t>(type->position()) - copied) + "/" +
                Number(static_cast<int>(Morva::TypeLinkerTempl<MapReader::EPoiType, Morva::Places::EPoiCategory>()(engine)));
        copied = static_cast<size_t>(type->position() + type->length());
    }
    return line + hostLine.substr(copied);
}

// As the host writes an engine road id: "-" for an empty one.
std::string Road(const Morva::ObjectId& id)
{
    const MapReader::CObjectId road = MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(id.bytes));
    // An id that cannot be read and one that is empty give the same "-", so a line does not tell
    // them apart.
    if (!road.IsValid() || road.IsEmpty())
        return "-";
    std::ostringstream text;
    text << road;
    return text.str();
}

std::string Degrees(const Morva::Position::GeoCoordinates& coordinates)
{
    // Goes through the engine's position type to reach the drive log's own formatter, so that
    // coordinates have the same digits and separators on both sides and can be compared as text.
    return DriveReplay::CDriveLog::Degrees(
        Morva::TypeLinkerTempl<Morva::Position::GeoCoordinates, Library::LONGPOSITION>()(coordinates));
}
}  // namespace

NavigationRecorder::NavigationRecorder(NavigationManager& manager)
{
    // One slot per signal keeps one line per emission, in the order of emission across all
    // signals. What the manager emitted before this point is not recorded.
    manager.OnRouteUpdated.connect(this, &NavigationRecorder::RouteUpdated);
    manager.OnWaypointPassed.connect(this, &NavigationRecorder::WaypointPassed);
    manager.OnFinishReached.connect(this, &NavigationRecorder::FinishReached);
    manager.OnTransportModeChanged.connect(this, &NavigationRecorder::TransportMode);
    manager.OnRouteInfoChanged.connect(this, &NavigationRecorder::RouteInfo);
    manager.OnDirectionChanged.connect(this, &NavigationRecorder::Direction);
    manager.OnSignpostsChanged.connect(this, &NavigationRecorder::Signposts);
    manager.OnHighwayExitsChanged.connect(this, &NavigationRecorder::HighwayExits);
    manager.OnCurrentStreetChanged.connect(this, &NavigationRecorder::Street);
    manager.OnSpeedLimitChanged.connect(this, &NavigationRecorder::SpeedLimit);
    manager.OnRadarChanged.connect(this, &NavigationRecorder::Camera);
    manager.OnRailwayCrossingChanged.connect(this, &NavigationRecorder::Railway);
    manager.OnSharpCurveChanged.connect(this, &NavigationRecorder::Turn);
    manager.OnBetterRouteFound.connect(this, &NavigationRecorder::BetterRoute);
    manager.OnRadarsOnRoute.connect(this, &NavigationRecorder::CamerasOnRoute);
    manager.OnLaneAssistChanged.connect(this, &NavigationRecorder::Lanes);
    manager.OnPoisOnRouteChanged.connect(this, &NavigationRecorder::PoisOnRoute);
    manager.OnPoisChanged.connect(this, &NavigationRecorder::Pois);
}

void NavigationRecorder::RouteUpdated(const std::shared_ptr<Morva::Router::Route>& route)
{
    // Stored before the null check, so a null route takes its place too: the nth line starting
    // with "route " belongs to routes[n].
    routes.push_back(route);
    if (!route)
    {
        lines.push_back("route -");
        return;
    }
    // The waypoints include the start, so three of them make parts=2. The cast comes before the
    // subtraction because an unsigned size of 0 would wrap to a huge number instead of giving -1.
    lines.push_back("route parts=" + Number(static_cast<int64_t>(route->waypoints.size()) - 1) +
                    " length=" + Number(route->length) + " duration=" + Number(route->duration));
}

// The host names the route part whose end was passed; the public index counts the start as 0.
void NavigationRecorder::WaypointPassed(unsigned int waypoint)
{
    // Waypoint 1, the first after the start, ends part 0. The signed cast keeps waypoint 0 at -1
    // rather than wrapping.
    lines.push_back("waypoint part=" + Number(static_cast<int64_t>(waypoint) - 1));
}

void NavigationRecorder::FinishReached()
{
    lines.push_back("finish");
}

// The host writes the engine's vehicle.
void NavigationRecorder::TransportMode(Morva::Router::ETransportMode mode)
{
    const std::optional<Routing::ERouteVehicle> vehicle = Morva::Router::VehicleOfTransportMode(mode);
    // A mode without an engine vehicle is still recorded, as "unknown", so the signal does not
    // vanish from the sequence.
    lines.push_back("vehicle " + (vehicle ? Number(static_cast<int>(*vehicle)) : std::string("unknown")));
}

void NavigationRecorder::RouteInfo(const OnRouteInfo& info)
{
    char progress[32];
    // Four decimals, as in the host's line. Since both texts have a decimal point, SameResult
    // compares this number exactly, without its tolerance.
    std::snprintf(progress, sizeof progress, "%.4f", static_cast<double>(info.routeProgress));
    lines.push_back("onroute left=" + Number(info.distanceToEnd) + " time=" + Number(info.timeToEnd) +
                    " progress=" + progress);
}

void NavigationRecorder::Direction(const DirectionInfo& direction)
{
    // A valid maneuver in 350 with no second one and no tunnel reads "directions primary=#@350
    // secondary=-+0 tunnel=0 remaining=0" when the unused distances are 0. All fields are written
    // even when unused, so the line keeps a fixed shape.
    lines.push_back("directions primary=" + Maneuver(direction.primaryManeuver) + "@" + Number(direction.distance) +
                    " secondary=" + Maneuver(direction.secondaryManeuver) + "+" +
                    Number(direction.secondaryDistance) + " tunnel=" + (direction.isInTunnel ? "1" : "0") +
                    " remaining=" + Number(direction.remainingTunnelDistance));
}

void NavigationRecorder::Signposts(const std::vector<NaviSignInfo>& signs)
{
    // All signs share one line, each in its own brackets; an empty list still gives "signs
    // count=0", which records that the signs went away.
    std::string line = "signs count=" + Number(static_cast<int64_t>(signs.size()));
    for (const NaviSignInfo& sign : signs)
    {
        line += " [";
        for (size_t i = 0; i < sign.elements.size(); ++i)
            line += (i ? " " : "") + Element(sign.elements[i]);
        line += "]@" + Number(sign.distance) + " p=" + Number(sign.priority);
        // One colour that is set is enough to write all three, so the position in the triple tells
        // which is which.
        if (!Morva::IsNoColor(sign.textColor) || !Morva::IsNoColor(sign.backgroundColor) ||
            !Morva::IsNoColor(sign.borderColor))
        {
            // The longest text is 9 characters of label, three times 8 hex digits and 2 slashes:
            // 35, and 36 with the terminator.
            char colours[40];
            std::snprintf(colours, sizeof colours, " colours=%08x/%08x/%08x", Morva::PackedColor(sign.textColor),
                          Morva::PackedColor(sign.backgroundColor), Morva::PackedColor(sign.borderColor));
            line += colours;
        }
        // The view is written as direction/type, for example " view=2/1". It has no "#" before it,
        // so the junction expression in PublicFieldsOf leaves it alone.
        if (sign.junctionInfo.turnDirection != EJunctionTurnDirection::None)
            line += " view=" + Number(static_cast<int>(sign.junctionInfo.turnDirection)) + "/" +
                    Number(static_cast<int>(sign.junctionInfo.turnType));
    }
    lines.push_back(line);
}

void NavigationRecorder::HighwayExits(const std::vector<HighwayExitInfo>& exits)
{
    // Each exit adds its quoted number, its quoted name and "@" with the distance; the quotes keep
    // names with spaces apart from the next exit.
    std::string line = "exits count=" + Number(static_cast<int64_t>(exits.size()));
    for (const HighwayExitInfo& exit : exits)
        line += " " + DriveReplay::CDriveLog::Quoted(exit.exitNumber) + " " +
                DriveReplay::CDriveLog::Quoted(exit.exitName) + "@" + Number(exit.distance);
    lines.push_back(line);
}

void NavigationRecorder::Street(const StreetInfo& street)
{
    // Only street and city are quoted; the other texts go in as they are. Country and element are
    // the two fields PublicFieldsOf translates on the host's side before comparing.
    lines.push_back("street " + DriveReplay::CDriveLog::Quoted(street.street) + " number=" + street.roadNumber +
                    " city=" + DriveReplay::CDriveLog::Quoted(street.city) + " country=" + street.country +
                    " left=" + street.numberLeft + " right=" + street.numberRight +
                    " element=" + Number(static_cast<int>(street.roadClass)));
}

void NavigationRecorder::SpeedLimit(const SpeedLimitInfo& limit)
{
    std::string line = "speedlimit limit=" + Number(static_cast<int64_t>(limit.speedLimit)) +
                       " city=" + (limit.isInMunicipality ? "1" : "0");
    // The next limit is left out only when both its value and its distance are 0. With limit 50 in
    // a city, no next limit and speed 47 the line is "speedlimit limit=50 city=1 speed=47 kmh".
    if (limit.nextSpeedLimit != 0.0f || limit.nextSpeedLimitDistance != 0)
        line += " next=" + Number(static_cast<int64_t>(limit.nextSpeedLimit)) +
                " in=" + Number(limit.nextSpeedLimitDistance);
    line += " speed=" + Number(static_cast<int64_t>(limit.currentSpeed)) +
            (limit.nativeUnits == SpeedLimitInfo::ESpeedUnits::Mph ? " mph" : " kmh");
    lines.push_back(line);
}

void NavigationRecorder::Camera(const RadarInfo& camera)
{
    // A record without a valid position stands for no camera, and none of its other fields is
    // written.
    if (!camera.position.IsValidGeo())
    {
        lines.push_back("camera none");
        return;
    }
    // Converted back to the engine's enumeration, because the host's line carries the engine's
    // number and not the public one.
    const int type =
        static_cast<int>(Morva::TypeLinkerTempl<ERadarType, MapReader::CSpeedCamera::ERadarType>()(camera.type));
    lines.push_back("camera id=" + Number(camera.id) + " type=" + Number(type) + " at=" + Degrees(camera.position) +
                    " in=" + Number(camera.distance) + " limit=" + Number(camera.speedLimit) +
                    " recommended=" + Number(camera.recommendedSpeed));
}

void NavigationRecorder::Railway(const RailwayInfo& crossing)
{
    // As with cameras, the validity of the position decides whether there is a crossing at all.
    lines.push_back(crossing.position.IsValidGeo()
                        ? "railway at=" + Degrees(crossing.position) + " in=" + Number(crossing.distance)
                        : std::string("railway none"));
}

void NavigationRecorder::Turn(const TurnInfo& turn)
{
    if (!turn.position.IsValidGeo())
    {
        lines.push_back("turn none");
        return;
    }
    // Angle and speed are cut to whole numbers. Any direction other than Right is written as left.
    lines.push_back("turn at=" + Degrees(turn.position) + " in=" + Number(turn.distance) +
                    (turn.direction == TurnInfo::EDirection::Right ? " right" : " left") +
                    " angle=" + Number(static_cast<int64_t>(turn.angle)) +
                    " speed=" + Number(static_cast<int64_t>(turn.speed)));
}

void NavigationRecorder::BetterRoute(const AlternativeRouteInfo& alternative)
{
    // The route serves only as the sign that there is an alternative; the line holds its figures,
    // and the route itself is not kept.
    if (!alternative.route)
    {
        lines.push_back("scout none");
        return;
    }
    lines.push_back("scout saved=" + Number(alternative.timeDiff) + " length=" + Number(alternative.lengthDiff) +
                    " split=" + Degrees(alternative.splitPoint) + " at=" + Number(alternative.splitDistance) +
                    " box=" +
                    DriveReplay::CDriveLog::Box(
                        Morva::TypeLinkerTempl<Morva::Position::GeoBoundingBox, Library::LONGRECT>()(
                            alternative.detourAreaboundary)));
}

void NavigationRecorder::CamerasOnRoute(const std::vector<RadarInfo>& cameras,
                                        const std::shared_ptr<Morva::Router::Route>& route)
{
    // Stored on each call, also for an empty camera list, so camerasOf[n] belongs to the nth line
    // starting with "cameras ".
    camerasOf.push_back(route);
    std::string line = "cameras count=" + Number(static_cast<int64_t>(cameras.size()));
    for (const RadarInfo& camera : cameras)
        line += " " + Degrees(camera.position) + "@" + Number(camera.distance);
    lines.push_back(line);
}

// Each road with its lanes from the rightmost, a lane to take as "*".
void NavigationRecorder::Lanes(const LaneAssistInfo& lanes)
{
    if (lanes.roadsInLevels.empty())
    {
        lines.push_back("lanes none");
        return;
    }
    // With roads present the line is written even when canShow is false, as active=0; "lanes none"
    // is kept for an empty record.
    std::string line = std::string("lanes active=") + (lanes.canShow ? "1" : "0") + " at=" + Number(lanes.distance);
    for (const RouteRoadData& road : lanes.roadsInLevels)
    {
        // Three lanes with only the last one highlighted read "|--*" after the road's id.
        line += " " + Road(road.objectId) + "|";
        for (const Lane& lane : road.lanes)
            line += lane.highlighted ? '*' : '-';
    }
    lines.push_back(line);
}

void NavigationRecorder::PoisOnRoute(const std::vector<PoiOnRouteInfo>& pois)
{
    std::string line = "poionroute count=" + Number(static_cast<int64_t>(pois.size()));
    std::vector<NamedPlace> places;
    for (const PoiOnRouteInfo& poi : pois)
    {
        line += " " + DriveReplay::CDriveLog::Quoted(poi.name) + "@" + Number(poi.distance) + "m";
        // The uuid is not part of the line; it is kept here beside the name so that a caller can
        // get from a recorded line back to the place. An empty list is stored too, so
        // placesOnRoute[n] stays aligned with the nth "poionroute" line.
        places.push_back({poi.name, poi.uuid});
    }
    lines.push_back(line);
    placesOnRoute.push_back(std::move(places));
}

void NavigationRecorder::Pois(const std::vector<Morva::Places::PoiQuickInfo>& pois)
{
    // The category is the public number, which is why host lines starting with "pois " pass
    // through PublicCategoriesOf before a comparison.
    std::string line = "pois count=" + Number(static_cast<int64_t>(pois.size()));
    for (const Morva::Places::PoiQuickInfo& poi : pois)
        line += " " + DriveReplay::CDriveLog::Quoted(poi.name) + "/" + Number(static_cast<int>(poi.category));
    lines.push_back(line);
}

std::string PublicFieldsOf(const std::string& hostLine)
{
    // Matches only when something follows the duration, and drops that rest: "route R3 parts=2
    // length=1200.5 duration=98.4 x" becomes "route parts=2 length=1200.5 duration=98.4".
    static const std::regex kRoute(R"(^route R[0-9]+ (parts=[0-9]+ length=[-0-9.]+ duration=[-0-9.]+) .*$)");
    static const std::regex kScoutRoute(R"(^scout R[0-9]+ )");
    static const std::regex kJunction(R"(#[0-9]+/[0-9]+)");
    static const std::regex kNextLimitAt(R"(^(speedlimit .*) at=[^ ]+)");
    static const std::regex kTurnShape(R"( radius=[0-9]+ parts=[0-9]+| in-turn)");
    static const std::regex kRounded(R"(( (limit|recommended|angle)=-?[0-9]+)( |$))");
    static const std::regex kCountry(R"(^(street .* country=)([a-z0-9]+))");
    static const std::regex kPlacesListKind(R"(^poionroute (final|partial) )");
    // A replacement without a match returns the line unchanged, so each line can run through the
    // whole chain and only the expressions for its kind take effect.
    std::string line = std::regex_replace(hostLine, kRoute, "route $1");
    line = std::regex_replace(line, kScoutRoute, "scout ");
    line = std::regex_replace(line, kJunction, "#");
    line = std::regex_replace(line, kNextLimitAt, "$1");
    line = std::regex_replace(line, kTurnShape, "");
    line = std::regex_replace(line, kPlacesListKind, "poionroute ");
    // rfind with position 0 looks at the start of the text only, so this is a prefix test;
    // "poionroute " does not pass it.
    if (line.rfind("pois ", 0) == 0)
        line = PublicCategoriesOf(line);
    // The added ".0" makes SameResult apply its tolerance: a host's " angle=45 " becomes "
    // angle=45.0 " and a recorded 44 is accepted. The prefix test keeps this away from
    // "speedlimit" lines, whose whole numbers must be equal.
    if (line.rfind("camera ", 0) == 0 || line.rfind("turn ", 0) == 0)
        line = std::regex_replace(line, kRounded, "$1.0$3");
    // The match points into `line`, so the new text has to be complete before it is assigned back.
    // A street line with an empty country does not match and stays as it is.
    std::smatch country;
    if (std::regex_search(line, country, kCountry))
        line = country[1].str() +
               Morva::TypeLinkerTempl<Library::CIso, std::string>()(Library::CIso(country[2].str().c_str())) +
               country.suffix().str();
    // The public road classes put the map's element type "none" (8) with the seventh.
    if (line.rfind("street ", 0) == 0 && line.ends_with(" element=8"))
        line.replace(line.size() - 1, 1, "7");
    return line;
}

// Walks the numbers of both lines in step and compares the text before each one literally, so a
// missing, extra or reordered field fails at the first difference.
bool SameResult(const std::string& hostLine, const std::string& recorded)
{
    static const std::regex kNumber(R"(-?[0-9]+(\.[0-9]+)?)");
    // Kept in a variable because the iterators refer to its characters for the whole loop.
    const std::string host = PublicFieldsOf(hostLine);
    std::sregex_iterator hostNumber(host.begin(), host.end(), kNumber);
    std::sregex_iterator recordedNumber(recorded.begin(), recorded.end(), kNumber);
    const std::sregex_iterator end;
    for (; hostNumber != end && recordedNumber != end; ++hostNumber, ++recordedNumber)
    {
        if (hostNumber->prefix().str() != recordedNumber->prefix().str())
            return false;
        const std::string said = hostNumber->str();
        const std::string got = recordedNumber->str();
        // The tolerance applies in one direction only: decimals from the host, a whole number from
        // the recorder. "50" against "50.0" is compared as text and fails.
        const bool tenthsToWhole = said.find('.') != std::string::npos && got.find('.') == std::string::npos;
        // A host value of 1234.96 prints as 1235.0 while the record holds 1234, a difference of
        // 1.0; the bound of 1.05 admits that and rejects the next tenth, 1235.1.
        if (tenthsToWhole ? std::abs(std::stod(said) - std::stod(got)) >= 1.05 : said != got)
            return false;
        // The text after the last number is in no prefix, so it is compared here, once both lines
        // run out together.
        if (std::next(hostNumber) == end && std::next(recordedNumber) == end)
            return hostNumber->suffix().str() == recordedNumber->suffix().str();
    }
    // Reached with both at the end only when neither line has a number, such as "finish" or
    // "camera none". If just one has numbers left, the result is false.
    return hostNumber == end && recordedNumber == end && host == recorded;
}
}  // namespace InterfaceTest
