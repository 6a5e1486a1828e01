#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The "3dm" binary model format, all numbers little-endian, floats IEEE-754 single precision:
//
//   4 bytes header (not read), then records of one tag byte and its payload, up to and including E:
//     B  12 bytes, skipped            C  u32 colour (0xFFFFFFFF: none)    E  end
//     I  u32 n, n x u16 indices       i  u32 n, n x u8 indices            L  the last block's vertices in order
//     M  f32 m: scale = 1 / m         N  128 bytes: the name, NUL-ended   O  i32 x, i32 y: the origin
//     T  skipped                      f  5 bytes: bit 7 of byte 2 = signed heights         s  2 bytes, skipped
//     U  u32 n, n x {i16 x, i16 y, u16 h, u16 s, u16 t}    V  u32 n, n x {i16 x, i16 y, u16 h, u8 s, u8 t}
//     W  as V, then n shade bytes    v  u32 n, n x {i16 x, i16 y, u16 h}    w  as v, then n shade bytes
//
// Indices count from the start of the vertex block before them. A vertex is (scale x + origin x, scale y +
// origin y, height): the height is scale h for signed heights, else 0.01 h unsigned.
namespace Renderer::Model3dm
{
// What one model adds to an object that holds baseVertices positions already: its vertices, texture coordinates
// and colours from the first new vertex on (the arrays reach as far as the last block that writes them; earlier
// entries of blocks without them are 0) and its indices, counted from the object's first vertex.
struct TModel
{
    Root::CString m_strName;
    bool m_bNamed = false;
    std::vector<Library::Point3> m_vecPositions;
    std::vector<Library::Point2> m_vecTexCoords;
    std::vector<uint32_t> m_vecColors;
    std::vector<uint16_t> m_vecIndices;
    // The last origin record, or (0, 0).
    Library::LONGPOSITION m_Origin{0, 0};
};

struct TOptions
{
    // The model's z becomes the object's y: (X, Y, Z) is stored as (X, Z, -Y).
    bool m_bSwapYZ = false;
    // The origin is reported instead of added to the vertices.
    bool m_bReportOrigin = false;
    uint32_t m_nBaseVertices = 0;
};

// The whole model read and checked before anything is written: the reason it is refused, else none. Refused are
// data shorter than its header, a record that runs past the data, a count larger than the bytes left, an unknown
// tag, a vertex block of no vertices, an index record before the first vertex block, an index beyond the vertices,
// more vertices than 16-bit indices reach, a scale that is not a finite number, a model without vertices and data
// that ends before the end record.
std::optional<std::string> Read(const uint8_t* data, size_t size, const TOptions& options, TModel& model);
}  // namespace Renderer::Model3dm
