#pragma once

#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/Road/RoadRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MapReader::RoadReader
{
class ILevel0GraphNodes;

// What a level-0 record needs of its map and tile.
struct Level0Context
{
    bool m_bUnitedRectangles = false;
    CAttributeMask m_mask;  // the map header's; empty when the map has no file information
    // The tile's type; None takes the road class from the record and gives element type 0.
    TElementType::EType m_elementType = TElementType::None;
    // Needed only without united rectangles; a missing source is an unreadable node.
    const ILevel0GraphNodes* m_pGraphNodes = nullptr;
};

// One level-0 road or ferry record from the stream's position, which it leaves after the record. Little-endian:
//
//   u32 complex offset, u32 attribute word 0, u32 attribute word 1, u32 from-point offset, u32 to-point offset
//   point count N    u32 for a ferry (attribute 13), else u16 with attribute 20, else u8; left out (N = 0)
//                    without united rectangles when the to-point offset is not 0 and attribute 24 is set
//   first point      united only: u64 q; x = low word >> 5, y = high word >> 5, z first = low word & 31,
//                    z last = high word & 31; otherwise the graph's node at the from-point offset
//   point nibbles    ceil(M / 2) bytes when attribute 27 is set, skipped; M = N (+1 when united)
//   M points         ferry: absolute i32 x, i32 y; else i16 deltas (attribute 26, count present) or i8 deltas
//   last point       without united rectangles and with a to-point offset: the graph's node there,
//                    z last = its raw word & 15
//   address offset   u32, not for a ferry, when attribute 28 is set
//   speed profiles   u32 a, u32 b (indexes a - 1, b - 1), not for a ferry, when attribute 14 is set
//
// Throws Library::IStream out_of_range for a record that runs past the bytes (checked before its points are
// allocated) and std::logic_error "Could not read road geometry from graph: " followed by which node for an
// unreadable node ("deu: no node at 96 of the level-0 graph file (.g0)").
RoadRecord ReadLevel0Road(Library::IStream<unsigned char>& stream, const Level0Context& context, int32_t offset);

// The records of a level-0 block that starts at blockStart in the level file: a count (u32) at byte 4, the
// records from byte 20; each record's offset is blockStart + its position. All or nothing: a block shorter than
// its head or its count of records throws as ReadLevel0Road does.
std::vector<RoadRecord> ReadLevel0Block(const unsigned char* data, size_t length, int32_t blockStart,
                                        const Level0Context& context);
}  // namespace MapReader::RoadReader
