/*
 * Checks that an overlay file made by the map writer is read back as cells of every level, and
 * that a damaged one is refused with the right error. ThreeLevels is the sound starting point;
 * each case alters either these cells before encoding or the encoded bytes, and Read hands the
 * result to the reader. A refused file gives an error and no cells.
 */
#include "MapReader/Source/MapReader/Overlay/OverlayCellsBytes.h"

#include "MapWriter/Overlay/OverlayFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace
{
using MapReader::EOverlayFileError;

// Six junctions in four level-1 cells, two level-2 cells and one level-3 cell.
MapWriter::OverlayPartition ThreeLevels()
{
    // The lists are the junction offsets, the level-1 cell of each junction, the number of cells
    // per level, and the parents of the cells in levels 1 and 2.
    return {{16, 40, 64, 90, 120, 200}, {0, 1, 1, 2, 3, 3}, {4, 2, 1}, {{0, 0, 1, 1}, {0, 0}}};
}

MapReader::OverlayCellsRead Read(const MapWriter::Bytes& bytes)
{
    return MapReader::ReadOverlayCells(std::span<const uint8_t>(bytes.data(), bytes.size()));
}

TEST(OverlayCellsBytesTest, ReadsTheCellsOfEveryLevel)
{
    // The encoded bytes are a temporary and gone after this statement, so the cells may not point
    // into them.
    const MapReader::OverlayCellsRead read = Read(MapWriter::EncodeOverlayFile(ThreeLevels()));
    ASSERT_EQ(read.error, EOverlayFileError::None);
    const MapReader::OverlayCells& cells = *read.cells;
    EXPECT_EQ(cells.Levels(), 3u);
    // Find gives the index in the junction list: 90 is the fourth offset, so 3.
    EXPECT_EQ(cells.Find(90), 3u);
    EXPECT_EQ(cells.Find(91), std::nullopt);
    // Level 1 is the junction's own cell and higher levels follow the parents: junction 3 is in
    // cell 2, whose parent is 1, whose parent is 0.
    EXPECT_EQ(cells.CellOf(3, 1), 2u);
    EXPECT_EQ(cells.CellOf(3, 2), 1u);
    EXPECT_EQ(cells.CellOf(3, 3), 0u);
    EXPECT_EQ(cells.CellOf(0, 2), 0u);
}

// Each lie of the file, told of the cells written or of the bytes, and the error it must give.
TEST(OverlayCellsBytesTest, RefusesEachLieWithItsError)
{
    using CellsLie = std::function<void(MapWriter::OverlayPartition&)>;
    using BytesLie = std::function<void(MapWriter::Bytes&)>;
    const struct
    {
        const char* name;
        // Applied before encoding, for lies about counts, order and ranges. Two equal junction
        // offsets are already out of order, and with four cells the highest valid number is 3.
        CellsLie cellsLie;
        // Applied after encoding, for lies about the length and the header.
        BytesLie bytesLie;
        EOverlayFileError error;
    } cases[] = {
        {"cut in the header", {}, [](auto& bytes) { bytes.resize(10); }, EOverlayFileError::ShortFile},
        {"cut in the junctions", {}, [](auto& bytes) { bytes.resize(40); }, EOverlayFileError::ShortFile},
        {"cut in the parents", {}, [](auto& bytes) { bytes.pop_back(); }, EOverlayFileError::ShortFile},
        {"a byte more", {}, [](auto& bytes) { bytes.push_back(0); }, EOverlayFileError::LongFile},
        {"another magic", {}, [](auto& bytes) { bytes[0] = 'X'; }, EOverlayFileError::BadMagic},
        {"version 2", {}, [](auto& bytes) { bytes[4] = 2; }, EOverlayFileError::UnknownVersion},
        {"no level", {}, [](auto& bytes) { bytes[6] = 0; }, EOverlayFileError::BadLevels},
        {"nine levels", {}, [](auto& bytes) { bytes[6] = 9; }, EOverlayFileError::BadLevels},
        {"a count of junctions past the bytes",
         {},
         [](auto& bytes) { bytes[11] = 0x7F; },
         EOverlayFileError::ShortFile},
        {"a level without cells", [](auto& cells) { cells.cellCounts[1] = 0; }, {}, EOverlayFileError::BadCellCounts},
        {"more cells than junctions",
         [](auto& cells) { cells.cellCounts[0] = 7; },
         {},
         EOverlayFileError::BadCellCounts},
        {"junctions out of order",
         [](auto& cells) { cells.junctionOffsets[2] = 40; },
         {},
         EOverlayFileError::UnorderedJunctions},
        {"a cell past its level", [](auto& cells) { cells.cells[5] = 4; }, {}, EOverlayFileError::CellOutOfRange},
        {"a parent past its level",
         [](auto& cells) { cells.parents[0][3] = 2; },
         {},
         EOverlayFileError::CellOutOfRange},
    };
    for (const auto& [name, cellsLie, bytesLie, error] : cases)
    {
        SCOPED_TRACE(name);
        MapWriter::OverlayPartition cells = ThreeLevels();
        // A lie left as {} is an empty function, and calling it would throw
        // std::bad_function_call.
        if (cellsLie)
            cellsLie(cells);
        MapWriter::Bytes bytes = MapWriter::EncodeOverlayFile(cells);
        if (bytesLie)
            bytesLie(bytes);
        const MapReader::OverlayCellsRead read = Read(bytes);
        EXPECT_EQ(read.error, error) << MapReader::DescribeOverlayFileError(read.error);
        EXPECT_EQ(read.cells, nullptr);
    }
}
}  // namespace
