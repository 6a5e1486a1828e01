/*
 * Builds input for the lane computation from a string of bytes, so that a seed or a byte buffer is
 * enough to reproduce a case. LanePartsFromBytes reads the shape and the whole chain of route
 * roads first, then for each part its junction, lane records, side roads and connection arrays.
 * The helpers share one ByteReader by reference, so the order of their calls decides which byte
 * means what, and a changed order gives other parts for the same bytes. CopyLaneParts gives a
 * second set of records for a computation that writes into its input.
 */
#include "Support/Lanes/LaneParts.h"

#include "Support/MapFixtures/TestMapServices.h"

#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadRecord.h"

#include <algorithm>
#include <random>
#include <utility>

namespace MorvaTest
{
namespace
{
using Navigation::CLanesAnalyzedPart;
using Navigation::CRoadLanesInfo;

constexpr int32_t kSpacing = 1000;  // map units between junctions along the route

// Hands out the bytes one at a time and then zeros without end, so that input of any length, even
// none, yields complete parts. It does not own the data, which must outlive it.
class ByteReader
{
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint32_t Next() { return m_next < m_size ? m_data[m_next++] : 0u; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_next = 0;
};

// Takes one byte for three values: 13 gives road class 13 % 3 = 1, and its bits 2 and 3 set both
// the ramp and the controlled access.
MapReader::CRoadFerryAttribute Attributes(ByteReader& bytes)
{
    const uint32_t byte = bytes.Next();
    MapReader::CRoadFerryAttribute attributes;
    attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    attributes.SetAttribute2(0, 0);
    attributes.SetAttributeValue(MapReader::RoadClass, static_cast<int>(byte % 3));
    attributes.SetAttributeValue(MapReader::Ramp, static_cast<int>((byte >> 2) & 1));
    attributes.SetAttributeValue(MapReader::ControlledAccess, static_cast<int>((byte >> 3) & 1));
    return attributes;
}

// The road between two points, digitised from the first or from the second.
std::shared_ptr<MapReader::IRoadExtended> Road(int32_t offset, Library::LONGPOSITION a, Library::LONGPOSITION b,
                                               ByteReader& bytes)
{
    const uint32_t byte = bytes.Next();
    std::vector<Library::LONGPOSITION> points{a, Library::LONGPOSITION((a.lX + b.lX) / 2, (a.lY + b.lY) / 2), b};
    // An odd byte reverses the points, so code that assumes a road runs along the route is put to
    // the test. The middle point keeps its place.
    if (byte & 1)
        std::reverse(points.begin(), points.end());
    return LaneTestRoad(offset, std::move(points), Attributes(bytes));
}

// Lanes, directions and dividers; the arrays come later, once the roads they lead to are known.
std::shared_ptr<CRoadLanesInfo> WithLanes(std::shared_ptr<MapReader::IRoadExtended> road, ByteReader& bytes)
{
    // The count runs from 0 to 5, so a road without lanes is among the cases.
    const uint32_t count = bytes.Next() % 6;
    CLanesDirections directions;
    CLanesConectivity conectivity;
    directions.Resize(count);
    conectivity.SetLanesCount(static_cast<uint8_t>(count));
    static constexpr uint16_t kVehicles[] = {0xFFFF, 0x0001, 0x0080, 0x0400, 0x0010};
    for (uint32_t lane = 0; lane < count; ++lane)
    {
        const uint32_t a = bytes.Next();
        const uint32_t b = bytes.Next();
        // The low two bits of a choose the direction: 0 and 2 give 1, 1 gives 2, and 3 gives 0.
        // The bits above choose one of the five vehicle masks.
        directions.Set(lane, static_cast<uint8_t>(a % 4 == 3 ? 0 : 1 + a % 2), kVehicles[(a >> 2) % 5]);
        // The low three bits of b choose a single arrow bit from 1 to 7, or none for 0, and the
        // next three go to bits 9 to 11. For b = 0x13 that is 1 << 3 and 2 << 9, together 0x408.
        uint32_t word = ((b & 0x7) == 0 ? 0u : (1u << (b & 0x7))) | (((b >> 3) & 0x7) << 9);
        // The top three bits of a hold one value, so a lane is never marked as both an exit lane
        // and a forming one.
        if ((a >> 5) == 7)
            word |= 1u << 23;  // an exit or entrance lane
        if ((a >> 5) == 6)
            word |= 1u << 29;  // forming, as the map stores it
        conectivity.SetLane(lane, CLaneInfo(word));
    }
    return std::make_shared<CRoadLanesInfo>(std::move(road), std::move(directions), std::move(conectivity));
}

CConectedArray Array(std::vector<MapReader::CObjectId> ids, ByteReader& bytes)
{
    std::vector<uint8_t> pairs;
    const uint32_t count = bytes.Next() % 7;
    for (uint32_t pair = 0; pair < count; ++pair)
    {
        const uint32_t byte = bytes.Next();
        // A pair packs two lane numbers from 1 to 6 into the two halves of a byte: 8 gives 3 and
        // 2, stored as 0x32. A road here has at most five lanes, so a pair can name a lane that
        // the road lacks.
        pairs.push_back(static_cast<uint8_t>(((byte % 6) + 1) * 16 + ((byte / 6) % 6) + 1));
    }
    return CConectedArray(std::move(ids), std::move(pairs));
}
}  // namespace

std::shared_ptr<MapReader::IRoadExtended> LaneTestRoad(int32_t offset, std::vector<Library::LONGPOSITION> points,
                                                       MapReader::CRoadFerryAttribute attributes)
{
    // One services object is made at the first call and shared by all test roads.
    static const MapReader::MapServicesPtr services = std::make_shared<TestMapServices>();
    MapReader::RoadReader::RoadRecord record;
    record.m_nOffset = offset;
    record.m_attributes = attributes;
    record.m_geometry = std::move(points);
    return std::make_shared<MapReader::CRoad>(services, Library::CIso("mco"), MapReader::Lod(0), std::move(record),
                                              /*timeZone=*/48, MapReader::CityNameOffsets{});
}

Navigation::LanesAnalyzerCompute::LanesVector LanePartsFromBytes(const uint8_t* data, size_t size)
{
    ByteReader bytes(data, size);
    // The low part of the byte sets the number of parts and the top bit adds a road after the last
    // one: 0x80 gives 1 + 128 % 6 = 3 parts and 4 route roads. Without that bit the last part has
    // an empty id as its target.
    const uint32_t shape = bytes.Next();
    const size_t count = 1 + shape % 6;
    const bool lastHasTo = (shape & 0x80) != 0;
    const size_t routeRoads = count + (lastHasTo ? 1 : 0);
    std::vector<std::shared_ptr<MapReader::IRoadExtended>> route;
    for (size_t r = 0; r < routeRoads; ++r)
    {
        const auto x = static_cast<int32_t>(r) * kSpacing;
        // Route roads are numbered from 1000 and side roads from 2000, with ten numbers set apart
        // per part, so no two roads share an id.
        route.push_back(Road(1000 + static_cast<int32_t>(r), {x, 0}, {x + kSpacing, 0}, bytes));
    }

    Navigation::LanesAnalyzerCompute::LanesVector parts;
    for (size_t p = 0; p < count; ++p)
    {
        auto part = std::make_shared<CLanesAnalyzedPart>();
        part->m_fromId = route[p]->GetId();
        part->m_toId = p + 1 < route.size() ? route[p + 1]->GetId() : MapReader::CreateEmptyId(MapReader::EIdType::Road);
        part->m_dDistance = units::length::meter_t(100.0 * static_cast<double>(p));
        // One byte settles the junction: the low two bits its type, the bits from 2 up the number
        // of side roads (0 to 2), and the bits from 4 up the rotation of the road list.
        const uint32_t junction = bytes.Next();
        part->m_eJunctionType = static_cast<CLanesAnalyzedPart::EJunctionType>(junction % 4);

        std::vector<std::shared_ptr<CRoadLanesInfo>> roads{WithLanes(route[p], bytes)};
        // The next route road gets lanes here and again as the first road of the following part,
        // from different bytes, so the two records of one road may disagree.
        if (p + 1 < route.size())
            roads.push_back(WithLanes(route[p + 1], bytes));
        const Library::LONGPOSITION at(static_cast<int32_t>(p + 1) * kSpacing, 0);
        for (uint32_t side = 0; side < (junction >> 2) % 3; ++side)
        {
            const Library::LONGPOSITION end(at.lX + kSpacing / 2, side == 0 ? -kSpacing : kSpacing);
            roads.push_back(WithLanes(Road(2000 + 10 * static_cast<int32_t>(p) + static_cast<int32_t>(side), at, end,
                                           bytes),
                                      bytes));
        }
        // The from road is at the front only until the rotation below, so its arrays have to be
        // added before that.
        CRoadLanesInfo& from = *roads.front();
        const uint32_t arrays = bytes.Next() % 4;
        for (uint32_t array = 0; array < arrays; ++array)
        {
            const uint32_t target = bytes.Next();
            std::vector<MapReader::CObjectId> ids;
            if (target % 16 >= 12 && target % 16 < 15 && p + 2 < route.size())
                ids = {route[p + 1]->GetId(), route[p + 2]->GetId()};  // through the next junction as well
            else if (target % 16 != 15)  // 15: a connection to no road
                ids = {roads[roads.size() > 1 ? 1 + target % (roads.size() - 1) : 0]->m_road->GetId()};
            from.m_conectivity.AddConnectivity(Array(std::move(ids), bytes));
        }
        // The junction's roads in the order the map gives them.
        std::rotate(roads.begin(), roads.begin() + (junction >> 4) % roads.size(), roads.end());
        part->m_roads = std::move(roads);
        parts.push_back(std::move(part));
    }
    return parts;
}

Navigation::LanesAnalyzerCompute::LanesVector CopyLaneParts(const Navigation::LanesAnalyzerCompute::LanesVector& parts)
{
    Navigation::LanesAnalyzerCompute::LanesVector copies;
    for (const std::shared_ptr<CLanesAnalyzedPart>& part : parts)
    {
        // Copying the part copies only the pointers to its road records, so the records are
        // duplicated one by one. Otherwise a change made through the copy would show in the
        // original.
        auto copy = std::make_shared<CLanesAnalyzedPart>(*part);
        for (std::shared_ptr<CRoadLanesInfo>& road : copy->m_roads)
            road = std::make_shared<CRoadLanesInfo>(*road);
        copies.push_back(std::move(copy));
    }
    return copies;
}

std::vector<uint8_t> RandomLaneBytes(uint32_t seed)
{
    // The C++ standard fixes the output of mt19937, so a seed gives the same bytes on every
    // platform. Drawing through a distribution would lose that.
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(256);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
    return bytes;
}

Navigation::LanesAnalyzerCompute::LanesVector RandomLaneParts(uint32_t seed)
{
    // Large shapes can use more than 256 bytes, and what they read beyond them is 0.
    const std::vector<uint8_t> bytes = RandomLaneBytes(seed);
    return LanePartsFromBytes(bytes.data(), bytes.size());
}
}  // namespace MorvaTest
