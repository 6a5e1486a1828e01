/*
 * Turns a reverse-geocoding result into lines of text in the model's string stream. Display writes
 * the name and distance, then hands the road to a short-lived CLogWriter, whose Road method fixes
 * the order of the blocks. Asynchronous reads go through Await, which blocks until the read is
 * done and turns a failure into an empty optional, so each block decides for itself whether to
 * print. The road's element, looked up at its start junction, feeds both the banned turns and the
 * speed. Text accumulates across calls until ClearLog.
 */
#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"

#include "Map/Source/Map/Debug/Texts/RoadAttributeTexts.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"
#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include <exception>
#include <ios>
#include <optional>
#include <utility>

namespace Map
{
namespace
{
constexpr const char* kIndent = "    ";

// The value of a read, waited for; nothing when it failed, which the engine's log tells.
template <class T> std::optional<T> Await(Library::CFuture<T> future, const char* read)
{
    future.Wait();
    if (!future.HasException())
        return future.GetValue();
    // An exception_ptr shows its message only when rethrown and caught. The second handler takes
    // what is not a std::exception, so no failed read gets past this function as an exception.
    try
    {
        std::rethrow_exception(future.GetException());
    }
    catch (const std::exception& failure)
    {
        MORVA_LOG(Error) << "Road element: the " << read << " read failed: " << failure.what();
    }
    catch (...)
    {
        MORVA_LOG(Error) << "Road element: the " << read << " read failed";
    }
    return std::nullopt;
}

std::string IdText(const MapReader::CObjectId& id)
{
    // Goes through the list function so that a single id looks like a list of one: in brackets,
    // and as "[invalid]" when it is not valid.
    return ObjectIdsToStr({id});
}

// One printed line: the label carries its own colon and space, and the number is passed unchanged
// to GetAttribute.
struct RoutingAttribute
{
    const char* label;
    int attribute;
};

// The routing attributes in the log's order, each by its attribute number; the speed-profile line sits third.
constexpr RoutingAttribute kAttributesBeforeProfile[] = {{"DirectionTraffic: ", 2}, {"DirectionTrafficInTime: ", 15}};
// The rows are printed from top to bottom, so moving one moves its line in the log; the numbers
// need no order.
constexpr RoutingAttribute kAttributesAfterProfile[] = {{"RoadClass: ", 0},
                                                        {"SpeedCategory: ", 1},
                                                        {"SpeedRestriction: ", 17},
                                                        {"Bifurcation: ", 19},
                                                        {"CongestionCharge: ", 68},
                                                        {"ControlledAccess: ", 8},
                                                        {"Ferry: ", 13},
                                                        {"PavedRoad: ", 64},
                                                        {"TollRoad: ", 69},
                                                        {"IntersectionInternal: ", 18},
                                                        {"LanesFlag: ", 32},
                                                        {"SignFlag: ", 23},
                                                        {"Prohibited: ", 12},
                                                        {"Ramp: ", 6},
                                                        {"RoundAbout: ", 22},
                                                        {"SpecialArea: ", 7},
                                                        {"SpecialRestriction: ", 10},
                                                        {"Brunnel: ", 21},
                                                        {"Urban: ", 9},
                                                        {"ParalelRoad: ", 65},
                                                        {"PriorityManeuver: ", 31},
                                                        {"IPMblock: ", 16},
                                                        {"PedestrianZone: ", 30},
                                                        {"ScenicRoute: ", 34},
                                                        {"Logistics: ", 11},
                                                        {"NegDirection: ", 67}};

// Writes the blocks of one road to a borrowed stream. It keeps only references, so it must not
// outlive the Display call that makes it.
class CLogWriter
{
public:
    CLogWriter(std::ostream& stream, MapReader::ISDKMapReader& reader,
               const std::shared_ptr<MapReader::IMapServices>& maps)
        : m_out(stream), m_reader(reader), m_maps(maps)
    {
    }

    void Road(const MapReader::IRoadExtended& road)
    {
        // The junction is read before anything is printed, because the position line near the top
        // already needs the element found in it. When the read fails, or no element matches, the
        // position, banned-turn and speed lines are left out and the rest is still written.
        const MapReader::CAdjacentBufferStart start = StartJunction(road);
        const std::optional<MapReader::AdjacentBufferPtr> junction =
            Await(m_reader.GetAdjacentElementsForMapOld(start, nullptr), "junction");
        const std::optional<CGraphElement> element = junction ? ElementOf(road, *junction) : std::nullopt;

        Line(0) << "RoadId: " << IdText(road.GetId()) << '\n';
        if (element)
            Line(0) << "FromPosition: " << element->GetFromPosition() << " --> ToPosition: " << element->GetToPosition()
                    << '\n';
        Line(0) << "GraphFromOffset: " << road.GetFromPointOffset() << " --> GraphToOffset: " << road.GetToPointOffset()
                << '\n';
        Attributes(road);
        // The optional tells whether the read succeeded, the pointer inside it whether there is a
        // junction at all; both are checked before the double dereference.
        if (junction && *junction && element)
            ProhibitedRoads(**junction, *element);
        if (element)
            Speed(*element);
        Signs(road);
        Lanes(road);
    }

private:
    // Starts a line and returns the stream so that the caller can finish it, newline included.
    // Depth 2 gives eight spaces.
    std::ostream& Line(int depth)
    {
        for (int unit = 0; unit < depth; ++unit)
            m_out << kIndent;
        return m_out;
    }

    static MapReader::CAdjacentBufferStart StartJunction(const MapReader::IRoadExtended& road)
    {
        // The junction is named by the road's map, the offset of its starting point and its id;
        // the offset is narrowed to 32 bits for this key.
        MapReader::CAdjacentBufferStart start;
        start.m_iso = road.GetIso();
        start.m_nOffset = static_cast<int32_t>(road.GetFromPointOffset());
        start.m_roadId = road.GetId();
        return start;
    }

    // The road's own element among its start junction's, in either direction.
    static std::optional<CGraphElement> ElementOf(const MapReader::IRoadExtended& road,
                                                  const MapReader::AdjacentBufferPtr& junction)
    {
        if (!junction)
            return std::nullopt;
        bool forward = false;
        bool backward = false;
        CGraphElement element;
        // One element object is refilled at each step until the junction reports no further index.
        // A match needs graph level 0 as well as the road's old id, which is compared with the
        // element's road offset. The two direction flags are filled by the call but not looked at,
        // so either direction will do.
        for (unsigned char i = 0; junction->GetGraphElement(i, forward, backward, true, element); ++i)
        {
            if (element.GetGraphLevel() == 0 && element.m_nRoadOffset == road.GetOldId())
                return element;
        }
        return std::nullopt;
    }

    void Attributes(const MapReader::IRoadExtended& road)
    {
        const MapReader::CRoadFerryAttribute& attributes = road.GetAttribute();
        // The cast to int makes the value print as a number even where the getter's type is a
        // character type.
        for (const RoutingAttribute& line : kAttributesBeforeProfile)
            Line(0) << line.label << static_cast<int>(attributes.GetAttribute(line.attribute)) << '\n';
        Line(0) << "SpeedProfileIndex" << road.GetSpeedProfileIndex(true) << '\n';
        for (const RoutingAttribute& line : kAttributesAfterProfile)
            Line(0) << line.label << static_cast<int>(attributes.GetAttribute(line.attribute)) << '\n';
        // Attribute 1 is the speed category already printed above; here it serves as an index into
        // the speed levels. It is unsigned, so the one comparison with the table's size covers
        // every bad value, and such a value prints the unknown word.
        const uint32_t category = attributes.GetAttribute(1);
        const auto& levels = MapReader::IRoadExtended::SpeedLevels();
        Line(0) << "SpeedLevel: ";
        if (category < levels.size())
            m_out << static_cast<unsigned>(levels[category]) << '\n';
        else
            m_out << kUnknownWord << '\n';
    }

    void ProhibitedRoads(const CAdjacentBuffer& junction, const CGraphElement& element)
    {
        // The offset and map come from the junction, the road id from the element, so both must
        // belong to the same start junction. A failed read or a null result prints nothing, while
        // a result with no roads prints "[]".
        const std::optional<MapReader::ProhibitedManeuver::Ptr> banned =
            Await(m_reader.GetProhibitedManeuver(junction.GetProhibitedOffset(), junction.GetMapIso(),
                                                 element.GetRoadId(), false),
                  "prohibited manoeuvre");
        if (banned && *banned)
            Line(0) << "ProhibitedRoadIds: " << ObjectIdsToStr((*banned)->roadIds) << '\n';
    }

    void Speed(const CGraphElement& element)
    {
        CGraphElement::SpeedAtTime speed;
        // This read is a direct call and not a future, so Await cannot catch its failure. Without
        // the handler an exception would leave Road and the signpost and lane blocks would be
        // lost.
        try
        {
            speed = element.GetSpeedAtTime(m_maps, CLowTime::TimeGetCurrentTime(), CLowTime::TimeGetTimeZone(), true);
        }
        catch (const std::exception& failure)
        {
            MORVA_LOG(Error) << "Road element: the speed read failed: " << failure.what();
            // The speed was not filled in, so neither of its lines may be printed.
            return;
        }
        // Both casts go to types that print as numbers; the free-flow speed passes through a
        // signed one and can show a minus sign.
        Line(0) << "CurrentSpeedAtTime: " << static_cast<unsigned>(speed.speed) << '\n';
        Line(0) << "FreeFlow: " << static_cast<int16_t>(speed.freeFlowSpeed) << '\n';
    }

    void Signs(const MapReader::IRoadExtended& road)
    {
        auto signs = Await(road.GetSigns(), "signpost");
        if (!signs || !*signs)
            return;
        // Written before the first sign is fetched, so a list without signs still leaves this
        // heading.
        Line(0) << "Signs -->\n";
        // GetNext moves the list forward and ends it with null, so the signs can be walked only
        // once here.
        while (const MapReader::ISignPost::Ptr sign = (*signs)->GetNext())
            SignPost(*sign);
    }

    void SignPost(const MapReader::ISignPost& sign)
    {
        Line(1) << "RoadIds: " << ObjectIdsToStr(sign.GetToRoadIds()) << '\n';
        Line(1) << "Hit: " << (sign.GetHit() ? 1 : 0) << '\n';
        // The base stays set on the stream until it is changed. The three colours come out in
        // hexadecimal without a prefix: 255 prints as ff.
        m_out << std::hex;
        Line(1) << "BackgroundColor: " << sign.GetBackgroundColor() << '\n';
        Line(1) << "BorderColor: " << sign.GetBorderColor() << '\n';
        Line(1) << "TextColor: " << sign.GetTextColor() << '\n';
        // Without this, later numbers would stay hexadecimal, with a lane count of 16 shown as 10.
        // ClearLog would not mend it, since it leaves the number base alone.
        m_out << std::dec;
        // A sign need not have a junction view; a null one skips this block and the sign's lanes
        // are still written.
        if (const MapReader::IJunctionView::Ptr view = sign.GetJunctionView())
        {
            Line(1) << "JunctionView -->\n";
            Line(2) << "Lod3RoadType: " << TranslateJunctionRoadType(view->GetType()) << '\n';
            Line(2) << "Lod1RoadTypeEnd: " << TranslateJunctionRoadType(view->GetRoadEnd()) << '\n';
            Line(2) << "ToLanesRight: " << view->GetToLanesRight() << '\n';
            Line(2) << "ToLanesLeft: " << view->GetToLanesLeft() << '\n';
            Line(2) << "ArrowDirection: " << TranslateJunctionArrowType(view->GetArrowDirection()) << '\n';
            Line(2) << "Background: " << TranslateJunctionBackground(view->GetBackGround()) << '\n';
            Line(2) << "Mirroring: " << (view->GetMirroring() ? 1 : 0) << '\n';
        }
        if (sign.GetLanes().empty())
            return;
        Line(1) << "Lanes -->\n";
        for (const MapReader::ISignLine::Ptr& line : sign.GetLanes())
        {
            Line(2) << "Name: " << line->GetName().GetBuffer() << '\n';
            Line(2) << "RouteNumberType: " << line->GetRouteNumberType() << '\n';
            Line(2) << "RouteNumberPriority: " << line->GetRouteNumberPriority() << '\n';
            // The getter gives the field in place (0, 16, 32 or 48); its words count from 1 in the low bits.
            Line(2) << "RouteDirectional: " << TranslateSignLineDirectional(line->GetRouteDirectional() >> 4) << '\n';
            Line(2) << "PictogramType: " << TranslateSignLinePictogramType(line->GetPictogramType()) << '\n';
            Line(2) << "ElementType: " << TranslateSignLineElementType(line->GetElementType()) << '\n';
        }
    }

    void Lanes(const MapReader::IRoadExtended& road)
    {
        const auto lanes = Await(road.GetLanes(), "lane");
        if (!lanes)
            return;
        // One read gives two independent tables: the directions of the road and the details of its
        // lanes. Either can be empty, in which case its heading is left out too.
        const auto& [directions, connectivity] = *lanes;
        if (directions.GetDirectionsCount() != 0)
        {
            Line(0) << "LaneDirections -->\n";
            for (uint32_t i = 0; i < directions.GetDirectionsCount(); ++i)
            {
                Line(1) << "LaneDirection: " << TranslateLaneDirection(directions.GetDirection(i)) << '\n';
                Line(1) << "VehicleTypes: " << TranslateVehicleTypes(directions.GetVehicleType(i)) << '\n';
            }
        }
        // Returning here is fine only because this is the last block; the directions above use an
        // enclosing condition so that the lanes still follow.
        if (connectivity.GetLanesCount() == 0)
            return;
        Line(0) << "Lanes -->\n";
        for (uint32_t i = 0; i < connectivity.GetLanesCount(); ++i)
        {
            const CLaneInfo lane = connectivity.GetLane(i);
            Line(1) << "LaneDirections: " << TranslaneLaneDirectionSymbols(lane.GetLaneDirectionCategory()) << '\n';
            Line(1) << "LaneType: " << TranslateLaneType(lane.GetLaneType()) << '\n';
            Line(1) << "MinVehicleOccupancy: " << TranslateMinVehicleOccupancy(lane.GetMinimumVehicleOccupancy())
                    << '\n';
            Line(1) << "SingleOccupancy: " << TranslateSingleOccupancy(lane.GetSingleOccupancy()) << '\n';
            Line(1) << "FormingEnding: " << TranslateFormingEnding(static_cast<uint32_t>(lane.GetFormingEnding()))
                    << '\n';
        }
    }

    std::ostream& m_out;
    MapReader::ISDKMapReader& m_reader;
    // A reference to the model's own shared_ptr, so the writer takes no share of the map services.
    const std::shared_ptr<MapReader::IMapServices>& m_maps;
};
}  // namespace

CRoadElementLogModel::CRoadElementLogModel(MapReader::ISDKMapReader& reader,
                                           std::shared_ptr<MapReader::IMapServices> maps)
    : m_reader(reader), m_maps(std::move(maps))
{
}

void CRoadElementLogModel::ClearLog()
{
    // Replacing the text does not reset the stream's error flags, and a stream with an error flag
    // set would silently drop later output; hence the clear that follows.
    m_stream.str({});
    m_stream.clear();
}

void CRoadElementLogModel::Display(Search::IReverseSearchResult& result)
{
    // Waits for the description; if it fails or is null, only the name line is missing. The
    // distance comes from the result itself and needs no wait. Nothing is cleared first, so lines
    // that the view wrote before stay above these.
    if (const auto detail = Await(result.GetDescription(), "description"); detail && *detail)
        m_stream << "Name: " << (*detail)->GetMainText().GetBuffer() << '\n';
    m_stream << "Dist: " << result.GetDistance() << " m\n";
    // A result without a road has nothing more to tell.
    if (const std::shared_ptr<MapReader::IRoadExtended> road = result.GetRoadData())
        CLogWriter(m_stream, m_reader, m_maps).Road(*road);
}
}  // namespace Map
