/*
 * Serializes a height map with one or more levels into a single buffer. Header, level records,
 * shared prefix blocks and cell tables are laid out first, with zeros where offsets are not yet
 * known; level records and table entries are then filled in as positions become final. The map's
 * tag selects between the current layout and an older one with a shorter header and a single
 * level.
 */
#include "MapWriter/Terrain/HeightMapFile.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
using Layout = HeightMapLayout;

void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::invalid_argument(std::string("height map: ") + what);
}

size_t SharedBlockSize(const HeightMap& map)
{
    // The header stores one size for all shared blocks, so the first block sets it and the others
    // must agree.
    const size_t size = map.sharedPrefixBlocks.empty() ? 0 : map.sharedPrefixBlocks.front().size();
    for (const Bytes& block : map.sharedPrefixBlocks)
        Require(block.size() == size, "shared prefix blocks of different sizes");
    return size;
}

void AppendHeader(Bytes& out, const HeightMap& map, size_t sharedBlockSize)
{
    // Level 0 is described here and has no level record. The edges run left, bottom, right, top,
    // whereas a level record has left, top, right, bottom.
    const HeightMapLevel& level0 = map.levels.front();
    AppendLittleEndian<int32_t>(out, level0.left);
    AppendLittleEndian<int32_t>(out, level0.bottom);
    AppendLittleEndian<int32_t>(out, level0.right);
    AppendLittleEndian<int32_t>(out, level0.top);
    AppendLittleEndian<int32_t>(out, level0.columns);
    AppendLittleEndian<int32_t>(out, level0.rows);
    AppendLittleEndian<int32_t>(out, map.cellSize);
    // The older header ends here, after seven fields or 28 bytes; the tag itself is not written.
    if (map.tag != Layout::kTag)
        return;
    AppendLittleEndian<int32_t>(out, map.spacing);
    // This and the two values below can be overridden for the header alone; the data that follows
    // keeps its real counts and sizes.
    AppendLittleEndian<int32_t>(out, map.levelCount.value_or(static_cast<int32_t>(map.levels.size())));
    AppendLittleEndian<int32_t>(out,
                                map.sharedBlockCount.value_or(static_cast<int32_t>(map.sharedPrefixBlocks.size())));
    AppendLittleEndian<int32_t>(out, map.sharedBlockSize.value_or(static_cast<int32_t>(sharedBlockSize)));
    AppendLittleEndian<uint32_t>(out, map.tag);
}

// The cell tables of all levels, in level order, then the cells' data.
void AppendCells(Bytes& out, const HeightMap& map, const std::vector<size_t>& tableOffsets)
{
    for (size_t level = 0; level < map.levels.size(); ++level)
    {
        const std::vector<std::optional<Bytes>>& cells = map.levels[level].cells;
        for (size_t cell = 0; cell < cells.size(); ++cell)
        {
            // An absent cell keeps the zero its table entry was reserved with.
            if (!cells[cell])
                continue;
            // The current end of the buffer is where the cell's data will start, so the entry must
            // be set before the append. In the older layout with three cells the table is at 28 to
            // 39; a first cell of 10 bytes goes to 40, and if the second is absent, the third goes
            // to 50.
            PutLittleEndian<uint32_t>(out, tableOffsets[level] + sizeof(uint32_t) * cell,
                                      static_cast<uint32_t>(out.size()));
            AppendBytes(out, *cells[cell]);
        }
    }
}
}  // namespace

Bytes PackHeights(const std::vector<int16_t>& heights)
{
    Bytes bytes;
    for (const int16_t height : heights)
        AppendLittleEndian<int16_t>(bytes, height);
    return bytes;
}

Bytes PackScaledSamples(int32_t minimum, int32_t maximum, const std::vector<uint8_t>& samples)
{
    // Two 32-bit bounds come first, so the samples start at byte 8.
    Bytes out;
    AppendLittleEndian(out, minimum);
    AppendLittleEndian(out, maximum);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

Bytes EncodeHeightMap(const HeightMap& map)
{
    Require(!map.levels.empty(), "no level");
    const bool older = map.tag != Layout::kTag;
    Require(!older || (map.levels.size() == 1 && map.sharedPrefixBlocks.empty()),
            "the older layout has one level and no shared blocks");
    const size_t sharedBlockSize = SharedBlockSize(map);

    Bytes bytes;
    AppendHeader(bytes, map, sharedBlockSize);
    const size_t recordsAt = bytes.size();
    // Reserves a record for each level after the first. The subtraction cannot wrap because an
    // empty level list was rejected above.
    bytes.resize(recordsAt + Layout::kLevelRecordSize * (map.levels.size() - 1), 0);
    for (const Bytes& block : map.sharedPrefixBlocks)
        AppendBytes(bytes, block);

    // The tables are reserved for all levels before any cell data is added, which gives each
    // level's record its final table offset.
    std::vector<size_t> tableOffsets;
    for (const HeightMapLevel& level : map.levels)
    {
        tableOffsets.push_back(bytes.size());
        bytes.resize(bytes.size() + sizeof(uint32_t) * level.cells.size(), 0);
    }
    for (size_t index = 1; index < map.levels.size(); ++index)
    {
        const HeightMapLevel& level = map.levels[index];
        Bytes record;
        for (const int32_t value : {level.left, level.top, level.right, level.bottom, level.columns, level.rows,
                                    static_cast<int32_t>(tableOffsets[index])})
            AppendLittleEndian<int32_t>(record, value);
        // Overwrites the reserved bytes instead of inserting, so the table offsets already taken
        // stay valid. Level 1 goes to the first slot.
        std::copy(record.begin(), record.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(recordsAt + Layout::kLevelRecordSize * (index - 1)));
    }
    AppendCells(bytes, map, tableOffsets);
    return bytes;
}
}  // namespace MapWriter
