#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "MapReader/Source/MapReader/MapObjects/CorruptMesh.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

// A 3D landmark model: 4 lead-in bytes, then chunks of a tag byte and a payload of a fixed form, up to "E"
// (little-endian; indices count from the first vertex of the latest non-empty vertex chunk):
//
//   "C" u32 colour            current colour (0xFFFFFFFF: none) for later vertex chunks
//   "M" f32 s                 scale 1 / s of later x, y (and signed z)
//   "f" 5 bytes               flag word of bytes 0..2; bit 23 set: z is int16 x scale, else u16 x 0.01
//   "N" 128 bytes name, "O" i32 longitude, latitude (hover position), "B" 12 / "s" 2 bytes skipped
//   "V"/"W" u32 n, n x (i16 x, y, z, u8 u, v)  texture u/255; "W" then n shade bytes
//   "U" u32 n, n x (i16 x, y, z, u16 u, v)     texture 8.8 fixed point
//   "v"/"w" u32 n, n x (i16 x, y, z)           "w" then n shade bytes
//   "I" u32 n, n x u16 / "i" u32 n, n x u8     indices; "L": the latest vertex chunk's vertices in order
//   any other byte            skipped
//
//   const ModelLoader::Model model = ModelLoader::LoadModel(bytes);
namespace ModelLoader
{
struct Model
{
    Root::CString m_strName;
    std::vector<Library::Point3> m_arrVertices;
    std::vector<Library::Point2> m_arrTexCoords;  // per vertex, when a chunk gave any
    std::vector<uint32_t> m_arrColors;            // per vertex, when a chunk gave any
    std::vector<uint16_t> m_arrIndices;           // three per triangle
    Library::LONGPOSITION m_posHover;             // invalid (INT32_MIN both) without an "O" chunk
};

// Throws Library::IStream<unsigned char>::out_of_range when the bytes end before "E" or inside a chunk, and
// MapReader::corrupt_mesh when an index names no vertex (also an index chunk before any vertex chunk, and indices
// past 65535).
Model LoadModel(const std::vector<uint8_t>& data);
}  // namespace ModelLoader
