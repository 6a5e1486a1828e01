/*
 * Turns traffic records into raw location references, gathers the roads around their points with
 * one map query and hands each reference and its candidate lines to LineDecoder. DecodePrepare
 * works in three stages joined by futures: references and search area on the calling thread, then
 * a road request per needed tile, then the candidate search once those requests are done. The
 * records pass through the stages in one shared vector, and the indexes in m_setRoadRequests tie a
 * record to its tiles. Decode takes one item of that result, so DecodePrepare must have completed
 * first.
 */
#include "Traffic/Source/OpenLR/Decoder/OpenLRDecoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Root/Source/Log/Log.h"
#include "Traffic/Source/OpenLR/Binary/BinaryDecoder.h"
#include "Traffic/Source/OpenLR/Decoder/CandidateSearch.h"
#include "Traffic/Source/OpenLR/Decoder/LineDecoder.h"
#include "Traffic/Source/OpenLR/Map/GeometryUtils.h"
#include "Traffic/Source/OpenLR/Map/MapDatabase.h"
#include "Traffic/Source/Struct/GeoCoordinatesData.h"

namespace OpenLR
{
namespace
{
using Prepared = std::vector<OpenLRDecoder::OpenLRPreparedData>;
using RoadsFuture = Library::CFuture<MapReader::RoadEnumerator>;

// A road query wider than this many 1e-5 degree units is worth a warning.
constexpr int32_t kWideArea = 120000;

// Builds a line reference from bare coordinates, one point per position. The coordinates carry no
// road class or form of way, so fixed values fill those fields; the rating ignores them when it is
// told that the point comes from coordinates.
std::shared_ptr<CRawLocationReference> FromGeoCoordinates(const Traffic::CGeoCoordinatesData& record)
{
    const std::vector<Library::LONGPOSITION>& positions = record.GetGeoCoordinates();
    if (positions.size() < 2)
        return nullptr;
    CRawLocationReference::Points points;
    for (size_t i = 0; i < positions.size(); ++i)
    {
        const bool last = i + 1 == positions.size();
        CLocationReferencePointBinary::Fields fields;
        fields.position = positions[i];
        // The last position has no successor, so its bearing looks back: three positions give the
        // bearings 0 to 1, 1 to 2 and 2 to 1. OpenLRRating takes the line's bearing against its
        // direction for the last point to match. The size check above keeps i - 1 in range.
        fields.bearing = CGeometryUtils::Bearing(positions[i], positions[last ? i - 1 : i + 1]);
        fields.distanceToNext = last ? 0 : CGeometryUtils::Distance(positions[i], positions[i + 1]);
        fields.frc = CFunctionalRoadClass::FRC3;
        fields.fow = CFormOfWay::Undefined;
        fields.lowestFrcToNext = last ? CFunctionalRoadClass::FRC7 : CFunctionalRoadClass::FRC3;
        fields.last = last;
        fields.sequence = static_cast<int>(i);
        points.push_back(std::make_shared<CLocationReferencePointBinary>(fields));
    }
    return std::make_shared<CRawLineLocRef>(record.GetHashCode(), std::move(points),
                                            std::make_shared<COffsetsBinary>(0, 0, 3));
}

// Where the reference's candidates may lie.
Library::LONGRECT SearchArea(const COpenLRDecoderProperties& properties, const CRawLocationReference& raw)
{
    Library::LONGRECT area(1, -1, -1, 1);
    for (const CAbstractLocationReferencePoint::Ptr& point : raw.GetLocationReferencePoints())
        area.Grow(CandidateSearch::SearchArea(properties, *point));
    return area;
}

// A tile holds candidates of the reference when it meets the search area of one of its points: a point just
// outside a tile (or the map) still has candidates on the roads inside it.
bool NearPoints(const COpenLRDecoderProperties& properties, const Library::LONGRECT& tile,
                const CRawLocationReference& raw)
{
    // The areas are tested point by point, not as the joined box of the reference: with points far
    // apart that box also covers tiles between them that no point's search reaches.
    for (const CAbstractLocationReferencePoint::Ptr& point : raw.GetLocationReferencePoints())
    {
        if (tile.Intersects(CandidateSearch::SearchArea(properties, *point)))
            return true;
    }
    return false;
}

// Tells whether a record needs a candidate search. The search area, the tile requests and the
// search itself all ask here, so they agree on the same records. A record of an online map has a
// reference but is left out.
bool Searched(const OpenLRDecoder::OpenLRPreparedData& item)
{
    return item.m_pRawLocRef && !item.m_bOnlineMap;
}

// Finds the candidate lines of every searched record among the roads of the tiles it needs.
Prepared FindCandidates(Prepared& prepared, const DecoderContext& context,
                        const std::shared_ptr<const MapDatabase>& database, std::vector<RoadsFuture> requests)
{
    // roads[k] holds the roads of requests[k], the numbering used in m_setRoadRequests. Each
    // enumerator is drained once into a list because several records may share a tile.
    std::vector<MapReader::RoadList> roads(requests.size());
    for (size_t k = 0; k < requests.size(); ++k)
    {
        MapReader::RoadEnumerator enumerator = requests[k].GetValue();
        // A null enumerator leaves its list empty, so the indexes of the other requests do not
        // shift.
        for (auto road = enumerator ? enumerator->GetNext() : nullptr; road; road = enumerator->GetNext())
            roads[k].push_back(std::move(road));
    }
    const CandidateSearch search(context.properties, database);
    for (OpenLRDecoder::OpenLRPreparedData& item : prepared)
    {
        if (!Searched(item))
            continue;
        // These pointers lead into roads, which must not grow or shrink from here on.
        std::vector<const MapReader::RoadList*> near;
        for (const size_t k : item.m_setRoadRequests)
            near.push_back(&roads[k]);
        search.FindCandidates(*item.m_pRawLocRef, item.m_bFromGeoCoordinates, near, *item.m_pCandidateLines);
    }
    // prepared is a reference, so without the move the whole vector would be copied. The caller's
    // vector is given up, which is why this step may run once per batch.
    return std::move(prepared);
}
}  // namespace

// The reader and the map manager are kept by reference and must outlive the decoder. The
// statistics sit behind a pointer, so the const DecodePrepare can still count.
OpenLRDecoder::OpenLRDecoder(MapReader::ISDKMapReader& reader, const MapReader::IMapManager& maps,
                             const DecoderContext& context)
    : m_reader(reader),
      m_maps(maps),
      m_context(context),
      m_pDatabase(std::make_shared<MapDatabase>(reader, context.trafficPool)),
      m_pStatistics(std::make_shared<Statistics>())
{
}

std::shared_ptr<CRawLocationReference> OpenLRDecoder::GetRawLocationReference(const Traffic::COpenLRData& record,
                                                                              bool& fromGeoCoordinates)
{
    // Set on every path, so a value left from an earlier call cannot leak into this record.
    fromGeoCoordinates = false;
    if (const auto* geo = dynamic_cast<const Traffic::CGeoCoordinatesData*>(&record))
    {
        fromGeoCoordinates = true;
        return FromGeoCoordinates(*geo);
    }
    std::shared_ptr<CRawLocationReference> raw = OpenLRBinaryDecoder::DecodeData(
        record.GetHashCode(), record.GetLocationReference(), record.GetLocationReferenceLength());
    const auto* polyline = dynamic_cast<const Traffic::COpenLRTMCEventWithDelayAndExpirationAndPolyline*>(&record);
    if (!polyline)
        return raw;
    auto extended = std::make_shared<CRawLineLocExtendedRef>(raw);
    extended->SetFullGeometry(polyline->GetCoordinates());
    extended->SetStyle(polyline->GetStyle());
    return extended;
}

Library::CFuture<Prepared> OpenLRDecoder::DecodePrepare(const std::vector<Traffic::COpenLRData::Ptr>& records) const
{
    Prepared prepared;
    prepared.reserve(records.size());
    // Left is greater than right here, so the rectangle is invalid until a searched record grows
    // it; the IsValid test below relies on that.
    Library::LONGRECT area(1, -1, -1, 1);
    for (const Traffic::COpenLRData::Ptr& record : records)
    {
        OpenLRPreparedData item;
        item.m_pData = record;
        const std::shared_ptr<const MapReader::IMap> map = m_maps.GetMap(record->GetIso());
        if (!map)
            ++m_pStatistics->m_nNoMap;
        else
        {
            item.m_bOnlineMap = map->IsOnline();
            item.m_pRawLocRef = GetRawLocationReference(*record, item.m_bFromGeoCoordinates);
            if (!item.m_pRawLocRef)
                ++m_pStatistics->m_nTooFewPoints;
        }
        // Skipped records get an empty result set and a place in the vector too, which keeps the
        // output parallel to the input.
        item.m_pCandidateLines = std::make_shared<CCandidateLinesResultSet>();
        if (Searched(item))
            area.Grow(SearchArea(m_context.properties, *item.m_pRawLocRef));
        prepared.push_back(std::move(item));
    }
    // With no record to search, the batch is complete without touching the roads.
    if (!area.IsValid())
        return Library::MakeReadyFuture(std::move(prepared));
    // This is a warning, not a limit: the query runs all the same. A width of 120000 stays silent,
    // while 120001 is logged as 120km.
    if (area.lRight - area.lLeft >= kWideArea + 1)
        MORVA_LOG(Warn) << "OpenLR tile is greater than 120km : " << (area.lRight - area.lLeft) / 1000 << "km";

    // The steps below can run after this method has returned, so they capture the items by shared
    // pointer and copies of the members instead of this.
    auto shared = std::make_shared<Prepared>(std::move(prepared));
    const DecoderContext context = m_context;  // the pools outlive the decoder's steps
    const std::shared_ptr<const MapDatabase> database = m_pDatabase;
    return m_reader.GetRoads(area, MapReader::Lod::FromNew(0), MapReader::TElementType::RoadClass4)
        .Then(
            "OpenLR road requests",
            [shared, context, database](Library::CFuture<MapReader::ISDKMapReader::RoadTiles> read)
            {
                std::vector<RoadsFuture> requests;
                MapReader::ISDKMapReader::RoadTiles tiles = read.GetValue();
                for (std::shared_ptr<MapReader::IRoadTile> tile = tiles ? tiles->GetNext() : nullptr; tile;
                     tile = tiles->GetNext())
                {
                    bool needed = false;
                    for (OpenLRPreparedData& item : *shared)
                    {
                        if (Searched(item) && NearPoints(context.properties, tile->GetArea(), *item.m_pRawLocRef))
                        {
                            // requests.size() is the index the tile's request will get when it is
                            // pushed below, so the insert has to come first. If the second of
                            // three tiles is needed by no record, the first gets 0 and the third
                            // gets 1.
                            item.m_setRoadRequests.insert(requests.size());
                            needed = true;
                        }
                    }
                    // Pushed once per tile, however many records need it; tiles near no point are
                    // never read.
                    if (needed)
                        requests.push_back(tile->GetData(static_cast<MapReader::ERoadType>(0x7FF)));
                }
                // Tiles at hand are searched on the spot.
                return MapReader::ContinueAfterRead(
                    Library::WhenAll(requests.begin(), requests.end()),
                    [shared, context, database](Library::CFuture<std::vector<RoadsFuture>> done)
                    { return FindCandidates(*shared, context, database, done.GetValue()); },
                    context.trafficPool);
            },
            m_context.trafficPool);
}

// Sorts out the cases that need no route before the line decoding. The online case comes before
// the return code check, so an online record gives an unmatched location whatever its return code
// says.
Library::CFuture<CLocation::Ptr> OpenLRDecoder::Decode(const OpenLRPreparedData& prepared) const
{
    const std::shared_ptr<CRawLocationReference>& raw = prepared.m_pRawLocRef;
    if (!raw)
        return Library::MakeReadyFuture(CLocation::Ptr());
    if (prepared.m_bOnlineMap)
    {
        // The test for an empty polyline applies to this record type alone; online records of
        // other types go on to the unmatched location.
        const auto* polyline =
            dynamic_cast<const Traffic::COpenLRTMCEventWithDelayAndExpirationAndPolyline*>(prepared.m_pData.get());
        if (polyline && polyline->GetCoordinates().empty())
        {
            MORVA_LOG(Warn) << "-- Online map " << "[iso=" << prepared.m_pData->GetIso().GetText() << "]"
                            << " - not decoded from server";
            return Library::MakeReadyFuture(CLocation::Ptr());
        }
        return Library::MakeReadyFuture<CLocation::Ptr>(std::make_shared<CUnmatchedLocation>(raw));
    }
    // Bad reference data is reported as a location value, not as a failed future, and so is a
    // reference that is not a line.
    if (raw->GetReturnCode() || raw->GetLocationType() != CLocationType::LineLocation)
        return Library::MakeReadyFuture<CLocation::Ptr>(std::make_shared<CInvalidLocation>(
            raw->GetID(), &CDecoderReturnCode::InvalidLocationReferenceData, CLocationType::Unknown));
    return LineDecoder::DoDecoding(m_context, raw, prepared.m_pCandidateLines);
}
}  // namespace OpenLR
