/*
 * Walks the reply with one outer cursor and hands each payload of a known type to a parser through
 * a cursor of its own, so a failing payload cannot disturb the next chunk. What ParseHeader stores
 * in ParseState stays in force for the chunks after it, so chunk order matters: while no country
 * is set, record chunks are dropped whole. For TMC and OpenLR chunks a layout derived from the
 * type drives both the size check before a record and the reads inside it. ParsePolyline serves
 * the geo records and the one OpenLR type that carries coordinates. Progress lives in ParseState,
 * so a parse leaves the parser object unchanged.
 */
#include "Traffic/Source/Parser/TrafficParser.h"

#include "PAL/System/CLowTime.h"
#include "Traffic/Source/Parser/ByteCursor.h"
#include "Traffic/Source/Struct/GeoCoordinatesData.h"
#include "Traffic/Source/Struct/OpenLRData.h"

#include <limits>
#include <string>

namespace Traffic
{
namespace
{
using Records = std::vector<std::shared_ptr<CTrafficData>>;
using Points = std::vector<Library::LONGPOSITION>;

// Three letters or digits and a zero byte.
bool IsCountryCode(const uint8_t* bytes)
{
    for (int i = 0; i < 3; ++i)
    {
        const uint8_t c = bytes[i];
        // Compared by hand rather than with isalnum, whose answer depends on the locale.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    // ParseHeader passes these bytes on as a plain char pointer without a length, so the zero has
    // to be there to end the string. "DEU" and a zero pass; "DE" and two zeros fail at the third
    // byte.
    return bytes[3] == 0;
}

// Adds in 64 bits because overflow of a signed 32-bit sum is undefined: 2147483647 + 1 gives
// 2147483648 here and is refused. On failure the coordinate keeps its value.
bool AddDelta(int32_t& coordinate, int32_t delta)
{
    const int64_t sum = int64_t{coordinate} + delta;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
        return false;
    coordinate = static_cast<int32_t>(sum);
    return true;
}

// Three results rather than a bool, because a number cut off by the end still leaves a usable
// polyline, while an overlong one makes the whole polyline fail.
enum class EDelta
{
    Read,
    CutOff,  // counts as 0; the polyline ends there
    Bad,     // longer than 32 bits
};

EDelta ReadLebDelta(CByteCursor& cursor, int32_t& delta)
{
    constexpr size_t kMaxLebBytes = 5;
    if (cursor.ReadSignedLeb(delta))
        return EDelta::Read;
    // A failed read leaves the cursor at the start of the number, so Left() still counts its
    // bytes. With five or more there the number had room to finish and is too long; with fewer,
    // the end cut it off.
    if (cursor.Left() >= kMaxLebBytes)
        return EDelta::Bad;
    // Leaves the cursor at its end, which stops the loop in ReadLebPoints.
    cursor.SkipToEnd();
    delta = 0;
    return EDelta::CutOff;
}

// Needs the first point in the vector already, as each delta is added to the last point. The bytes
// 05 7F, for example, move it by +5 in latitude and -1 in longitude.
bool ReadLebPoints(CByteCursor& cursor, uint32_t count, Points& points)
{
    // The count comes from the input and may be far larger than the data; the AtEnd test bounds
    // the work by the bytes present, and nothing is reserved from the count.
    for (uint32_t i = 1; i < count && !cursor.AtEnd(); ++i)
    {
        int32_t latitude = 0;
        int32_t longitude = 0;
        const EDelta latitudeRead = ReadLebDelta(cursor, latitude);
        // After a cut-off latitude no longitude is read. Both deltas are then 0 and the point
        // added repeats the last one.
        const EDelta longitudeRead = latitudeRead == EDelta::Read ? ReadLebDelta(cursor, longitude) : EDelta::CutOff;
        if (latitudeRead == EDelta::Bad || longitudeRead == EDelta::Bad)
            return false;
        Library::LONGPOSITION point = points.back();
        if (!AddDelta(point.lY, latitude) || !AddDelta(point.lX, longitude))
            return false;
        points.push_back(point);
    }
    return true;
}

// The count must be at least 1, since count - 1 is unsigned and would wrap at 0. ParsePolyline
// returns before this for a zero count.
template <class T> bool ReadFixedPoints(CByteCursor& cursor, uint32_t count, bool absolute, Points& points)
{
    // All later points must fit or none is read: four points of int16_t need 3 * 2 * 2 = 12 bytes.
    // If they do not fit, the polyline keeps just its first point and still succeeds. This test is
    // also why the reads in the loop go unchecked.
    if (count == 1 || cursor.Left() < size_t{count - 1} * 2 * sizeof(T))
        return true;
    for (uint32_t i = 1; i < count; ++i)
    {
        T latitude = 0;
        T longitude = 0;
        cursor.Read(latitude);
        cursor.Read(longitude);
        // Absolute coordinates go through the same addition, starting from zero, where it cannot
        // overflow.
        Library::LONGPOSITION point = absolute ? Library::LONGPOSITION(0, 0) : points.back();
        if (!AddDelta(point.lY, latitude) || !AddDelta(point.lX, longitude))
            return false;
        points.push_back(point);
    }
    return true;
}
}  // namespace

// The fields of a TMC record, in wire order: the event code (u16) and extent (u8) or a speed (u8), the location code
// (u16) and direction (u8), then the optional ones.
struct CTrafficParser::TmcLayout
{
    bool speed = false;
    bool delay = false;    // i32 seconds
    bool jam = false;      // i8
    bool offsets = false;  // two i32 metres
    bool reserved = false;  // 4 bytes nobody reads
    // Event code and extent take 3 bytes, a speed 1; the other 3 are location code and direction.
    // A speed record with offsets is 1 + 3 + 4 + 1 + 8 = 17 bytes. ParseTmc relies on this sum
    // matching its reads exactly.
    size_t Size() const
    {
        return (speed ? 1 : 3) + 3 + (delay ? 4 : 0) + (jam ? 1 : 0) + (offsets ? 8 : 0) + (reserved ? 4 : 0);
    }
};

// False means the type is no TMC chunk, which is how ParseTraffic picks the parser. The braces
// fill the members in declaration order: speed, delay, jam, offsets, reserved.
bool CTrafficParser::GetTmcLayout(EChunkType type, TmcLayout& layout)
{
    switch (type)
    {
    case ChunkTmcEvent:
        layout = {false, false, false, false, false};
        return true;
    case ChunkTmcEventDelay:
        layout = {false, true, false, false, false};
        return true;
    case ChunkTmcEventDelayJam:
        layout = {false, true, true, false, false};
        return true;
    case ChunkTmcSpeed:
        layout = {true, true, true, false, false};
        return true;
    case ChunkTmcEventOffsets:
        layout = {false, true, true, true, false};
        return true;
    case ChunkTmcSpeedOffsets:
        layout = {true, true, true, true, false};
        return true;
    case ChunkTmcEventDelayJamReserved:
        layout = {false, true, true, false, true};
        return true;
    case ChunkTmcEventReserved:
        layout = {false, false, false, false, true};
        return true;
    default:
        return false;
    }
}

// The fields before an OpenLR record's reference length byte.
struct CTrafficParser::OpenLRLayout
{
    // The layout tables fill these by declaration order, so speed is the first value in the braces
    // although the event code comes first on the wire.
    bool speed = false;  // u8 speed
    bool event = false;  // u16 event code, first
    bool delay = false;  // i32 seconds
    bool expiration = false;
    // The last 1 is the length byte itself; the reference is not included, so it needs its own
    // check. Event, delay and expiration give 2 + 4 + 4 + 1 = 11.
    size_t Minimum() const { return (event ? 2 : 0) + (speed ? 1 : 0) + (delay ? 4 : 0) + (expiration ? 4 : 0) + 1; }
};

bool CTrafficParser::GetOpenLRLayout(EChunkType type, OpenLRLayout& layout)
{
    switch (type)
    {
    case ChunkOpenLREvent:
        layout = {false, true, false, false};
        return true;
    case ChunkOpenLREventDelay:
        layout = {false, true, true, false};
        return true;
    case ChunkOpenLRSpeed:
        layout = {true, false, false, false};
        return true;
    // Both types begin alike; the polyline and style of the second follow the reference and are
    // read in ParseOpenLR.
    case ChunkOpenLREventDelayExpiration:
    case ChunkOpenLREventDelayExpirationPolyline:
        layout = {false, true, true, true};
        return true;
    case ChunkOpenLREventSpeed:
        layout = {true, true, false, false};
        return true;
    case ChunkOpenLREventSpeedExpiration:
        layout = {true, true, false, true};
        return true;
    default:
        return false;
    }
}

struct CTrafficParser::ParseState
{
    ETrafficProvider provider = ProviderNone;
    Library::CIso iso;
    int32_t tile = 0;
    // Taken once per parse, so all records of one reply carry the same tick.
    uint32_t tick = 0;
    Records& out;
    Counts& counts;

    TileId Tile() const { return TileId(tile, iso); }
};

CTrafficParser::CTrafficParser()
    : m_mapProviders{{"CE-Traffic", ProviderCeTraffic},
                     {"CE-Traffic-OpenLR", ProviderCeTraffic},
                     {"Decell", ProviderDecell},
                     {"GEWI", ProviderGewi},
                     {"HERE", ProviderHere},
                     {"Morva", ProviderMorva},
                     {"TomTom", ProviderTomTom}}
{
}

Records CTrafficParser::ParseTraffic(const char* data, int size) const
{
    Counts counts;
    return ParseTraffic(data, size, counts);
}

// The counts are added to, never reset: a Counts object used for several parses holds their total.
Records CTrafficParser::ParseTraffic(const char* data, int size, Counts& counts) const
{
    Records out;
    if (data == nullptr || size <= 0)
        return out;
    ParseState state{ProviderNone, Library::CIso(), 0, CLowTime::TimeGetTickApp(), out, counts};
    const auto* begin = reinterpret_cast<const uint8_t*>(data);
    CByteCursor cursor(begin, begin + size);
    while (!cursor.AtEnd())
    {
        uint32_t header = 0;
        const uint8_t* payload = nullptr;
        // A header of 0x02000008 is type 2 with 8 payload bytes: the two leading bytes of a TMC
        // chunk and one 6-byte event record.
        if (!cursor.Read(header) || !cursor.ReadBytes(header & 0xFFFFFF, payload))
        {
            ++counts.dropped;  // cut off
            break;
        }
        // ReadBytes has moved the outer cursor past the payload, so Position() is the payload's
        // end and no record can run into the next chunk.
        CByteCursor chunk(payload, cursor.Position());
        const auto type = static_cast<EChunkType>(header >> 24);
        // A type that matches no branch is passed over without being counted, its payload being
        // consumed already.
        if (type == ChunkHeader)
            ParseHeader(chunk, state);
        else if (TmcLayout tmc; GetTmcLayout(type, tmc))
            ParseTmc(type, tmc, chunk, state);
        else if (OpenLRLayout openLR; GetOpenLRLayout(type, openLR))
            ParseOpenLR(type, openLR, chunk, state);
        else if (type == ChunkGeoEvent || type == ChunkGeoEventDelay || type == ChunkGeoSpeedDelayJam)
            ParseGeoCoordinates(type, chunk, state);
    }
    return out;
}

// A header may stop after any field; the fields it lacks keep the values of the header before.
void CTrafficParser::ParseHeader(CByteCursor& chunk, ParseState& state) const
{
    uint8_t nameLength = 0;
    const uint8_t* name = nullptr;
    if (!chunk.Read(nameLength))
        return;
    if (nameLength == 0 || !chunk.ReadBytes(nameLength, name))
    {
        ++state.counts.dropped;
        return;
    }
    const auto provider =
        m_mapProviders.find(Root::CString(std::string(reinterpret_cast<const char*>(name), nameLength)));
    // A name that is not in the map leaves the provider as it was, and the country and tile are
    // still read.
    if (provider != m_mapProviders.end())
        state.provider = provider->second;
    const uint8_t* code = nullptr;
    if (chunk.ReadBytes(4, code))
    {
        if (IsCountryCode(code))
            state.iso = Library::CIso(reinterpret_cast<const char*>(code));
        else
        {
            // Records of an unknown country cannot be placed: drop them until the next good header.
            state.iso = Library::CIso();
            ++state.counts.dropped;
        }
    }
    chunk.Read(state.tile);
    chunk.Skip(4);
}

// The country code and table number stand once at the start of the chunk and apply to all its
// messages.
void CTrafficParser::ParseTmc(EChunkType type, const TmcLayout& layout, CByteCursor& chunk, ParseState& state)
{
    uint8_t countryCode = 0;
    uint8_t tableNumber = 0;
    if (state.iso.IsEmpty() || !chunk.Read(countryCode) || !chunk.Read(tableNumber))
    {
        ++state.counts.dropped;
        return;
    }
    // Checking the full record size here is what lets the reads below ignore their results. With
    // 10-byte records, 23 bytes after the two leading ones give two messages, and the 3 left over
    // count as one drop.
    while (chunk.Left() >= layout.Size())
    {
        auto message = std::make_shared<CTmcMessage>(state.Tile(), state.iso);
        message->m_nCountryCode = countryCode;
        message->m_nTableNumber = tableNumber;
        message->m_nUpdateTick = state.tick;
        message->m_eProvider = state.provider;
        if (layout.speed)
        {
            uint8_t speed = 0;
            chunk.Read(speed);
            message->m_nEventCode = GetTMCEventCode(speed);
            message->m_bFlow = type == ChunkTmcSpeed;
        }
        else
            chunk.Read(message->m_nEventCode);
        chunk.Read(message->m_nLocationCode);
        chunk.Read(message->m_nDirection);
        if (!layout.speed)
            chunk.Read(message->m_nExtent);
        if (int32_t delay = 0; layout.delay && chunk.Read(delay))
            message->m_dDelay = delay;
        if (int8_t jam = 0; layout.jam && chunk.Read(jam))
            message->m_eJamFactor = GetJamFactor(jam);
        if (layout.offsets)
        {
            chunk.Read(message->m_nStartOffset);
            chunk.Read(message->m_nEndOffset);
        }
        // Must be stepped over, or the next record would start four bytes early.
        if (layout.reserved)
            chunk.Skip(4);
        state.out.push_back(std::move(message));
    }
    if (!chunk.AtEnd())
        ++state.counts.dropped;
}

void CTrafficParser::ParseOpenLR(EChunkType type, const OpenLRLayout& layout, CByteCursor& chunk, ParseState& state)
{
    if (state.iso.IsEmpty())
    {
        ++state.counts.dropped;
        return;
    }
    // Covers just the fields up to the length byte, as these records vary in size.
    while (chunk.Left() >= layout.Minimum())
    {
        uint16_t event = 0;
        uint8_t speed = 0;
        int32_t delay = 0;
        uint32_t expiration = 0;
        uint8_t length = 0;
        if (layout.event)
            chunk.Read(event);
        if (layout.speed)
            chunk.Read(speed);
        if (layout.delay)
            chunk.Read(delay);
        if (layout.expiration)
            chunk.Read(expiration);
        chunk.Read(length);
        const uint8_t* bytes = nullptr;
        if (length == 0)
        {
            ++state.counts.dropped;
            continue;
        }
        // Without the whole reference the start of the next record is unknown, so the chunk ends
        // here. Returning also keeps the test after the loop from counting the same loss twice.
        if (!chunk.ReadBytes(length, bytes))
        {
            ++state.counts.dropped;
            return;
        }
        // A copy, so the records do not depend on the caller's buffer after the parse.
        std::vector<uint8_t> reference(bytes, bytes + length);
        const TileId tile = state.Tile();
        std::shared_ptr<COpenLRData> record;
        switch (type)
        {
        case ChunkOpenLREvent:
            record = std::make_shared<COpenLRTMCEvent>(std::move(reference), state.iso, tile, state.provider, event,
                                                       state.tick);
            break;
        case ChunkOpenLREventDelay:
            record = std::make_shared<COpenLRTMCEventWithDelay>(std::move(reference), state.iso, tile, state.provider,
                                                                event, delay, state.tick);
            break;
        case ChunkOpenLRSpeed:
            record = std::make_shared<COpenLRTrafficFlow>(std::move(reference), state.iso, tile, state.provider, speed,
                                                          state.tick);
            break;
        case ChunkOpenLREventDelayExpiration:
            record = std::make_shared<COpenLRTMCEventWithDelayAndExpiration>(
                std::move(reference), state.iso, tile, state.provider, event, delay, expiration, state.tick);
            break;
        case ChunkOpenLREventSpeed:
            record = std::make_shared<COpenLRTMCEventWithSpeed>(std::move(reference), state.iso, tile, state.provider,
                                                                event, speed, state.tick);
            break;
        case ChunkOpenLREventSpeedExpiration:
            record = std::make_shared<COpenLRTMCEventWithSpeedAndExpiration>(
                std::move(reference), state.iso, tile, state.provider, event, speed, expiration, state.tick);
            break;
        // Reached by the polyline type alone. A type added to GetOpenLRLayout needs a case of its
        // own here, or its records would be read as if a polyline followed.
        default:
        {
            auto polyline = std::make_shared<COpenLRTMCEventWithDelayAndExpirationAndPolyline>(
                std::move(reference), state.iso, tile, state.provider, event, delay, expiration, state.tick);
            // Added before the polyline is read, so that the record survives a bad one; the shared
            // pointer lets the coordinates and style be filled in afterwards.
            state.out.push_back(polyline);
            if (!ParsePolyline(chunk, polyline->GetCoordinates(), true))
            {
                // Kept without a polyline; what follows cannot be found again.
                polyline->GetCoordinates().clear();
                ++state.counts.dropped;
                return;
            }
            int8_t roadClass = 0;
            int8_t jam = 0;
            uint8_t centre = 0;
            // All three bytes are read before any range is tested, so a bad value costs the style
            // but leaves the cursor at the next record. Testing each value right after its read
            // would break that.
            if (chunk.Read(roadClass) && chunk.Read(jam) && chunk.Read(centre) && roadClass >= 1 && roadClass <= 9 &&
                jam >= JamUnknown && jam <= JamClosed && centre <= 1)
                polyline->SetStyle(CTrafficEntry::TrafficVisualStyle(static_cast<uint32_t>(roadClass),
                                                                     static_cast<EJamFactor>(jam), centre != 0));
            // Skips the shared push_back below, where record is still null for this type.
            continue;
        }
        }
        state.out.push_back(std::move(record));
    }
    if (!chunk.AtEnd())
        ++state.counts.dropped;
}

void CTrafficParser::ParseGeoCoordinates(EChunkType type, CByteCursor& chunk, ParseState& state)
{
    if (state.iso.IsEmpty())
    {
        ++state.counts.dropped;
        return;
    }
    // The fixed fields plus the encoding and count bytes of the polyline: 2 + 2 for an event, 2 +
    // 4 + 2 with a delay, 1 + 4 + 1 + 2 for a speed with delay and jam.
    const size_t minimum = type == ChunkGeoEvent ? 4 : 8;
    while (chunk.Left() >= minimum)
    {
        uint16_t event = 0;
        uint8_t speed = 0;
        int32_t delay = 0;
        int8_t jam = 0;
        if (type == ChunkGeoSpeedDelayJam)
        {
            chunk.Read(speed);
            chunk.Read(delay);
            chunk.Read(jam);
        }
        else
        {
            chunk.Read(event);
            if (type == ChunkGeoEventDelay)
                chunk.Read(delay);
        }
        Points points;
        // Unlike an OpenLR record, this one has no other location than its points, so it is not
        // kept when they fail.
        if (!ParsePolyline(chunk, points, false))
        {
            ++state.counts.dropped;
            return;
        }
        const TileId tile = state.Tile();
        if (type == ChunkGeoEvent)
            state.out.push_back(
                std::make_shared<CGeoCoordinatesTMCEvent>(points, state.iso, tile, state.provider, event, state.tick));
        else if (type == ChunkGeoEventDelay)
            state.out.push_back(std::make_shared<CGeoCoordinatesTMCEventWithDelay>(
                points, state.iso, tile, state.provider, event, delay, state.tick));
        else
            state.out.push_back(std::make_shared<CGeoCoordinatesTrafficFlowWithDelayAndJamFactor>(
                points, state.iso, tile, state.provider, speed, delay, GetJamFactor(jam), state.tick));
    }
    if (!chunk.AtEnd())
        ++state.counts.dropped;
}

// Appends to the vector and may leave some points in it on failure, so callers pass an empty one
// and discard or clear it after a false.
bool CTrafficParser::ParsePolyline(CByteCursor& cursor, Points& points, bool varint)
{
    constexpr size_t kFirstPointBytes = 8;
    constexpr uint8_t kLebDeltas = 3;
    uint8_t encoding = kLebDeltas;
    uint32_t count = 0;
    if (varint)
    {
        // A zero count fails here, whereas in byte mode it is a valid empty polyline.
        if (!cursor.ReadUnsignedLeb(count) || count == 0)
            return false;
    }
    else
    {
        uint8_t countByte = 0;
        if (!cursor.Read(encoding) || encoding > kLebDeltas || !cursor.Read(countByte))
            return false;
        if (countByte == 0)
            return true;
        count = countByte;
    }
    if (cursor.Left() < kFirstPointBytes)
        return false;
    Library::LONGPOSITION first;
    // The && fixes the order of the reads, latitude before longitude.
    const bool read = varint ? cursor.ReadSignedLeb(first.lY) && cursor.ReadSignedLeb(first.lX)
                             : cursor.Read(first.lY) && cursor.Read(first.lX);
    if (!read)
        return false;
    points.push_back(first);
    // Encodings 0, 1 and 3 hold differences from the point before, 2 full coordinates. With
    // encoding 0, a first point of latitude 5200000 and longitude 1300000 followed by the bytes 0A
    // F6 (+10, -10) gives 5200010 and 1299990.
    switch (encoding)
    {
    case 0:
        return ReadFixedPoints<int8_t>(cursor, count, false, points);
    case 1:
        return ReadFixedPoints<int16_t>(cursor, count, false, points);
    case 2:
        return ReadFixedPoints<int32_t>(cursor, count, true, points);
    default:
        return ReadLebPoints(cursor, count, points);
    }
}

EJamFactor CTrafficParser::GetJamFactor(signed char value)
{
    // Tested before the cast, so no value outside the enum's named range gets through: 4 and -2
    // both become JamUnknown.
    return value >= JamUnknown && value <= JamClosed ? static_cast<EJamFactor>(value) : JamUnknown;
}

uint16_t CTrafficParser::GetTMCEventCode(int speed)
{
    return SpeedEventCode(speed);
}
}  // namespace Traffic
