/*
 * Decodes a run of building records into C2DCity objects. Records carry no length, so each part
 * must consume exactly its own bytes for the next record to start in the right place. ReadBuilding
 * therefore goes strictly in stream order: tag, optional heights, outline, roof. The roof comes
 * last also because its indices are checked against the outline's pair numbers. An error in one
 * record throws and discards the buildings read before it.
 */
#include "MapReader/Source/MapReader/City2D/BuildingReader.h"

#include "Library/Source/File/IStream.h"

#include <algorithm>

namespace MapReader::BuildingReader
{
namespace
{
using Stream = Library::IStream<unsigned char>;

// Five groups of 7 bits cover 32 bits; the top three bits of the fifth group are shifted out.
constexpr int kMaxVarBytes = 5;
constexpr uint8_t kHeightsFrom = 201;
constexpr uint32_t kSeparator = 0xFFFFFFFFu;

// Least significant group first: the bytes AC 02 give 0x2C + (2 << 7) = 300.
uint32_t ReadVaruint(Stream& stream)
{
    uint32_t value = 0;
    for (int length = 0; length < kMaxVarBytes; ++length)
    {
        const uint8_t byte = stream.Read<uint8_t>();
        value |= static_cast<uint32_t>(byte & 0x7F) << (7 * length);
        if ((byte & 0x80) == 0)
            return value;
    }
    throw Stream::out_of_range();
}

// Signed LEB128: the sign bit (0x40) of the last byte fills the bits above the encoding, below 5 bytes.
uint32_t ReadVarint(Stream& stream)
{
    uint32_t value = 0;
    for (int length = 0; length < kMaxVarBytes; ++length)
    {
        const uint8_t byte = stream.Read<uint8_t>();
        value |= static_cast<uint32_t>(byte & 0x7F) << (7 * length);
        if ((byte & 0x80) != 0)
            continue;
        // The single byte 7F becomes 0xFFFFFFFF, which is -1. A fifth byte is left out because the
        // shift would be 35, undefined for 32 bits, and bit 31 is already filled.
        if ((byte & 0x40) != 0 && length < 4)
            value |= kSeparator << (7 * (length + 1));
        return value;
    }
    throw Stream::out_of_range();
}

E2DCityType TypeOf(uint32_t kind)
{
    return kind >= 2 && kind <= 22 ? static_cast<E2DCityType>(kind - 1) : 0;
}

struct Outline
{
    C2DCity::Rings rings;
    std::vector<uint32_t> separators;  // pair numbers of the separators, ascending
    uint32_t pairs = 0;

    // The binary search relies on ReadOutline appending the separators in ascending pair order.
    bool NamesPoint(uint32_t pair) const
    {
        return pair < pairs && !std::binary_search(separators.begin(), separators.end(), pair);
    }
};

Outline ReadOutline(Stream& stream)
{
    Outline outline;
    outline.pairs = ReadVaruint(stream);
    // The sums are unsigned so that negative deltas work by wrapping around, which is well
    // defined.
    uint32_t x = 0;
    uint32_t y = 0;
    std::vector<Library::LONGPOSITION> ring;
    for (uint32_t pair = 0; pair < outline.pairs; ++pair)
    {
        x += ReadVarint(stream);
        y += ReadVarint(stream);
        // The sums are not reset after a separator, so the next ring continues from (-1, -1): a
        // first point at (10, 20) is stored as the deltas 11, 21.
        if (x == kSeparator && y == kSeparator)
        {
            outline.rings.push_back(ring);
            ring.clear();
            outline.separators.push_back(pair);
            continue;
        }
        ring.emplace_back(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    // The last ring has no separator after it, so there is one ring more than separators; an
    // outline of 0 pairs gives one empty ring.
    outline.rings.push_back(std::move(ring));
    return outline;
}

std::vector<uint16_t> ReadRoof(Stream& stream, const Outline& outline)
{
    // Such a record has no roof count in the stream, so nothing may be read here.
    if (outline.pairs < 4)
    {
        // The implied roof, when there are three points for it.
        if (outline.NamesPoint(0) && outline.NamesPoint(1) && outline.NamesPoint(2))
            return {0, 1, 2};
        return {};
    }
    const uint32_t count = ReadVaruint(stream);
    // Every delta takes a byte at least: a lying count never sizes the list.
    if (count > stream.GetRemaining())
        throw Stream::out_of_range();
    std::vector<uint16_t> roof;
    roof.reserve(count);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        sum += ReadVarint(stream);
        // Only the low 16 bits count, and the check comes after the cut: a sum of 65537 is index
        // 1.
        const auto index = static_cast<uint16_t>(sum);
        if (!outline.NamesPoint(index))
            throw corrupt_mesh("2D city: a roof index naming no point");
        roof.push_back(index);
    }
    return roof;
}

std::shared_ptr<I2DCity> ReadBuilding(Stream& stream)
{
    const uint8_t tag = stream.Read<uint8_t>();
    int bottom = -1;
    int top = -1;
    if (tag >= kHeightsFrom)
    {
        bottom = static_cast<int>(ReadVaruint(stream));
        top = static_cast<int>(ReadVaruint(stream));
    }
    Outline outline = ReadOutline(stream);
    std::vector<uint16_t> roof = ReadRoof(stream, outline);
    // A tag of 205 is kind 5 with heights, hence type 4; a tag of 5 is the same type without
    // heights.
    return std::make_shared<C2DCity>(TypeOf(tag >= kHeightsFrom ? tag - 200u : tag), std::move(outline.rings),
                                     std::move(roof), bottom, top);
}
}  // namespace

std::vector<std::shared_ptr<I2DCity>> ReadBuildings(const std::vector<uint8_t>& records)
{
    Stream stream(records.data(), records.size());
    std::vector<std::shared_ptr<I2DCity>> buildings;
    // Each record takes at least its tag byte, so the loop ends; empty input gives an empty list.
    while (stream.GetRemaining() > 0)
        buildings.push_back(ReadBuilding(stream));
    return buildings;
}
}  // namespace MapReader::BuildingReader
