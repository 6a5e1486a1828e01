/*
 * Turns the bytes of a routing overlay file into an OverlayCells, or into the first error met.
 * ReadOverlayCells walks the bytes front to back with one Cursor, which checks nothing itself, so
 * each group of reads follows a size check. The header and the cell counts are settled first, then
 * the exact length of the tables, and only then is memory reserved for them. The lookups in
 * OverlayCells index without checks and rely on the order and ranges enforced here.
 */
#include "MapReader/Source/MapReader/Overlay/OverlayCellsBytes.h"

#include <cstring>

namespace MapReader
{
namespace
{
constexpr size_t kHeaderSize = 12;
constexpr uint16_t kVersion = 1;
constexpr uint16_t kMostLevels = 8;

// A little-endian reader that moves forward only. It assembles values byte by byte, so neither the
// alignment of the data nor the byte order of the machine matters.
class Cursor
{
public:
    explicit Cursor(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    size_t Left() const { return m_bytes.size() - m_at; }
    // The caller has checked that the bytes are there.
    uint32_t U32()
    {
        const uint8_t* b = m_bytes.data() + m_at;
        m_at += 4;
        // Each byte is widened before its shift, so a top byte of 0x80 or more does not run into
        // the sign bit of an int.
        return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
    }
    uint16_t U16()
    {
        const uint8_t* b = m_bytes.data() + m_at;
        m_at += 2;
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

OverlayCellsRead Refused(EOverlayFileError error)
{
    return {nullptr, error};
}
}  // namespace

const char* DescribeOverlayFileError(EOverlayFileError error)
{
    switch (error)
    {
    case EOverlayFileError::None:
        return "reads";
    case EOverlayFileError::ShortFile:
        return "is shorter than its counts say";
    case EOverlayFileError::BadMagic:
        return "does not begin with \"MOVL\"";
    case EOverlayFileError::UnknownVersion:
        return "has a version other than 1";
    case EOverlayFileError::BadLevels:
        return "has no level or more than 8";
    case EOverlayFileError::BadCellCounts:
        return "has a level without cells or with more cells than junctions";
    case EOverlayFileError::LongFile:
        return "goes on after its last table";
    case EOverlayFileError::UnorderedJunctions:
        return "holds junctions out of ascending order";
    case EOverlayFileError::CellOutOfRange:
        return "names a cell past its level's count";
    }
    return "is refused";
}

OverlayCellsRead ReadOverlayCells(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize)
        return Refused(EOverlayFileError::ShortFile);
    if (std::memcmp(bytes.data(), "MOVL", 4) != 0)
        return Refused(EOverlayFileError::BadMagic);
    Cursor cursor(bytes.subspan(4));
    if (cursor.U16() != kVersion)
        return Refused(EOverlayFileError::UnknownVersion);
    const uint16_t levels = cursor.U16();
    if (levels == 0 || levels > kMostLevels)
        return Refused(EOverlayFileError::BadLevels);
    const uint32_t junctions = cursor.U32();
    // The header check covered 12 bytes only; the count table has a length of its own, 4 bytes per
    // level.
    if (cursor.Left() < size_t{levels} * 4)
        return Refused(EOverlayFileError::ShortFile);
    auto cells = std::make_shared<OverlayCells>();
    for (uint16_t level = 0; level < levels; ++level)
    {
        const uint32_t count = cursor.U32();
        // A count may be 0 only when there are no junctions, and then it must be 0. With 5
        // junctions, counts 1 to 5 pass.
        if ((count == 0) != (junctions == 0) || count > junctions)
            return Refused(EOverlayFileError::BadCellCounts);
        cells->cellCounts.push_back(count);
    }
    // The tables' size, from counts that are each at most the junction count: no overflow in 64 bits.
    uint64_t tables = uint64_t{junctions} * 8;
    // The last level has no parent table. Two levels with counts 2 and 1 over 3 junctions give 3 *
    // 8 + 2 * 4 = 32 bytes of tables.
    for (uint16_t level = 0; level + 1 < levels; ++level)
        tables += uint64_t{cells->cellCounts[level]} * 4;
    if (cursor.Left() < tables)
        return Refused(EOverlayFileError::ShortFile);
    if (cursor.Left() > tables)
        return Refused(EOverlayFileError::LongFile);
    cells->junctionOffsets.reserve(junctions);
    cells->cells.reserve(junctions);
    for (uint32_t junction = 0; junction < junctions; ++junction)
    {
        const uint32_t offset = cursor.U32();
        const uint32_t cell = cursor.U32();
        // Equal offsets are refused as well: Find searches by halves and needs each offset to name
        // one junction.
        if (!cells->junctionOffsets.empty() && offset <= cells->junctionOffsets.back())
            return Refused(EOverlayFileError::UnorderedJunctions);
        // Index 0 holds the count of level 1. This check keeps the first parent lookup of CellOf
        // inside its table.
        if (cell >= cells->cellCounts[0])
            return Refused(EOverlayFileError::CellOutOfRange);
        cells->junctionOffsets.push_back(offset);
        cells->cells.push_back(cell);
    }
    for (uint16_t level = 0; level + 1 < levels; ++level)
    {
        std::vector<uint32_t>& parents = cells->parents.emplace_back();
        parents.reserve(cells->cellCounts[level]);
        for (uint32_t cell = 0; cell < cells->cellCounts[level]; ++cell)
        {
            const uint32_t parent = cursor.U32();
            // The table at index level belongs to level + 1, and its entries name cells of the
            // level after that, whose count is at index level + 1.
            if (parent >= cells->cellCounts[level + 1u])
                return Refused(EOverlayFileError::CellOutOfRange);
            parents.push_back(parent);
        }
    }
    return {std::move(cells), EOverlayFileError::None};
}
}  // namespace MapReader
