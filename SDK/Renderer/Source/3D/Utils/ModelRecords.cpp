/*
 * Parses a tagged binary model from memory into a TModel, or returns the reason for refusing it.
 * CReader takes one tag at a time through a bounds-checked cursor; some records only change state,
 * such as colour, scale or origin, which later vertex blocks use, while others add vertices or
 * indices. Record order therefore matters: an index record refers to the vertex block before it.
 * Indices are collected at 32 bits and narrowed only after the end record, when the final vertex
 * count is known.
 */
#include "Renderer/Source/3D/Utils/ModelRecords.h"

#include "PAL/GraphicsGrx/CLowGrx.h"
#include "PAL/System/CLowMem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Renderer::Model3dm
{
namespace
{
using Library::Point2;
using Library::Point3;

constexpr size_t kHeaderSize = 4;
constexpr size_t kNameSize = 128;
constexpr uint32_t kNoColor = 0xFFFFFFFFu;
constexpr uint32_t kOpaque = 0xFF000000u;
// 16-bit indices reach this many vertices.
constexpr uint64_t kMaxVertices = 65536;

std::string Reason(const char* format, unsigned long long a = 0, unsigned long long b = 0)
{
    // snprintf cuts a longer message at 159 characters and still ends it with a NUL.
    char text[160];
    std::snprintf(text, sizeof(text), format, a, b);
    return text;
}

// The bytes not read yet; every read is checked against them.
class CCursor
{
public:
    // Keeps only the pointer, so the data must outlive the cursor.
    CCursor(const uint8_t* data, size_t size) : m_pData(data), m_nSize(size) {}

    size_t Position() const { return m_nPosition; }
    // The position never passes the size, because both Skip and Read check first; the subtraction
    // therefore cannot wrap.
    size_t Left() const { return m_nSize - m_nPosition; }
    bool AtEnd() const { return m_nPosition == m_nSize; }
    bool Skip(size_t bytes)
    {
        // Comparing with what is left avoids adding a huge count to the position, which could
        // overflow.
        if (bytes > Left())
            return false;
        m_nPosition += bytes;
        return true;
    }
    template <class T> bool Read(T& value)
    {
        if (sizeof(T) > Left())
            return false;
        // Copied rather than cast, because values follow one-byte tags and may be unaligned. A
        // failed read leaves both value and position unchanged.
        CLowMem::MemCpy(&value, m_pData + m_nPosition, sizeof(T));
        m_nPosition += sizeof(T);
        return true;
    }
    // Does no check of its own: the caller must compare Left with the bytes it is about to look
    // at.
    const uint8_t* Here() const { return m_pData + m_nPosition; }

private:
    const uint8_t* m_pData;
    size_t m_nSize;
    size_t m_nPosition = 0;
};

// The height is kept as raw unsigned bits; Position decides whether they are signed.
struct TVertex
{
    int16_t x;
    int16_t y;
    uint16_t h;
};

// The loader's state while it reads.
struct TState
{
    // State set by a record holds until the next record of its kind, so it affects only the vertex
    // blocks that come later.
    uint32_t m_dwColor = kNoColor;
    float m_fScale = 1.0f;
    Library::LONGPOSITION m_VertexOrigin{0, 0};
    bool m_bSignedHeights = false;
    // The start of the last vertex block among all the object's vertices, and its size; none before the first.
    std::optional<uint32_t> m_nIndexBase;
    uint32_t m_nLastCount = 0;
};

class CReader
{
public:
    // Options and model are held by reference and must outlive the reader.
    CReader(const uint8_t* data, size_t size, const TOptions& options, TModel& model)
        : m_Cursor(data, size), m_Options(options), m_Model(model)
    {
    }

    std::optional<std::string> Read();

private:
    std::optional<std::string> Record(uint8_t tag);
    std::optional<std::string> VertexBlock(uint8_t tag, size_t recordSize, bool texCoords16, bool texCoords8,
                                           bool shades);
    std::optional<std::string> Indices(size_t valueSize);
    std::optional<std::string> Truncated(uint8_t tag) const
    {
        return Reason("record '%c' at byte %llu runs past the end", tag, m_nRecordStart);
    }
    Point3 Position(const TVertex& vertex) const;
    // Opaque alpha is forced onto a set colour, so 0x00FFFFFF becomes opaque white. With no colour
    // set the result has the same value, 0xFFFFFFFF, which makes white the base for shades.
    uint32_t ColorBase() const { return m_State.m_dwColor == kNoColor ? kNoColor : m_State.m_dwColor | kOpaque; }

    CCursor m_Cursor;
    const TOptions& m_Options;
    TModel& m_Model;
    TState m_State;
    // Byte offset of the current record's tag, used in the refusal messages.
    unsigned long long m_nRecordStart = 0;
    // Among all the object's vertices; checked against their count once the model is read.
    std::vector<uint32_t> m_vecIndices;
};

// Runs records until the end tag, then makes the checks that need the whole model. On refusal the
// model may be partly filled, but its index array is still empty.
std::optional<std::string> CReader::Read()
{
    if (!m_Cursor.Skip(kHeaderSize))
        return std::string("shorter than its header");
    while (true)
    {
        m_nRecordStart = m_Cursor.Position();
        uint8_t tag = 0;
        if (!m_Cursor.Read(tag))
            return std::string("no end record");
        if (tag == 'E')
            break;
        if (std::optional<std::string> refused = Record(tag))
            return refused;
    }
    if (m_Model.m_vecPositions.empty())
        return std::string("no vertices");
    // Summed at 64 bits so that it cannot wrap. A total of 65536 is accepted, as its highest index
    // is 65535; 65000 held plus 600 new is refused.
    const uint64_t total = uint64_t{m_Options.m_nBaseVertices} + m_Model.m_vecPositions.size();
    if (total > kMaxVertices)
        return Reason("%llu vertices, more than 16-bit indices reach", total);
    // Checked only here because an index may reach past its own block into vertices that come
    // later in the data.
    for (uint32_t index : m_vecIndices)
        if (index >= total)
            return Reason("index %llu beyond the %llu vertices", index, total);
    // The narrowing to 16 bits loses nothing: each index is below total, which is at most 65536.
    m_Model.m_vecIndices.assign(m_vecIndices.begin(), m_vecIndices.end());
    return std::nullopt;
}

std::optional<std::string> CReader::Record(uint8_t tag)
{
    switch (tag)
    {
    case 'B':
        return m_Cursor.Skip(12) ? std::nullopt : Truncated(tag);
    case 'T':
        return std::nullopt;
    case 's':
        return m_Cursor.Skip(2) ? std::nullopt : Truncated(tag);
    case 'C':
        return m_Cursor.Read(m_State.m_dwColor) ? std::nullopt : Truncated(tag);
    case 'M':
    {
        float m = 0.0f;
        if (!m_Cursor.Read(m))
            return Truncated(tag);
        // m = 4 gives a scale of 0.25. Zero gives infinity and a NaN stays NaN, so the one test
        // below refuses both.
        const float scale = 1.0f / m;
        if (!std::isfinite(scale))
            return Reason("scale record at byte %llu gives no finite scale", m_nRecordStart);
        m_State.m_fScale = scale;
        return std::nullopt;
    }
    case 'f':
    {
        uint8_t flags[5];
        if (!m_Cursor.Read(flags))
            return Truncated(tag);
        // A later record can also clear the flag, returning the following blocks to unsigned
        // heights.
        m_State.m_bSignedHeights = (flags[2] & 0x80u) != 0;
        return std::nullopt;
    }
    case 'N':
    {
        if (m_Cursor.Left() < kNameSize)
            return Truncated(tag);
        const auto* text = reinterpret_cast<const char*>(m_Cursor.Here());
        // Searches the first 127 bytes only, so a name without a NUL is cut at 127 characters and
        // never runs past its field.
        const auto* end = std::find(text, text + kNameSize - 1, '\0');
        m_Model.m_strName = Root::CString(text, static_cast<int>(end - text));
        m_Model.m_bNamed = true;
        m_Cursor.Skip(kNameSize);
        return std::nullopt;
    }
    case 'O':
    {
        int32_t xy[2] = {0, 0};
        if (!m_Cursor.Read(xy))
            return Truncated(tag);
        m_Model.m_Origin = Library::LONGPOSITION(xy[0], xy[1]);
        // When the caller wants the origin, vertices stay relative to it; adding it here as well
        // would count it twice.
        m_State.m_VertexOrigin = m_Options.m_bReportOrigin ? Library::LONGPOSITION(0, 0) : m_Model.m_Origin;
        return std::nullopt;
    }
    case 'U':
        // The size passed is that of one vertex without its shade byte: 6 bytes of position, plus
        // 4 for 16-bit or 2 for 8-bit texture coordinates.
        return VertexBlock(tag, 10, /*texCoords16=*/true, false, false);
    case 'V':
        return VertexBlock(tag, 8, false, /*texCoords8=*/true, false);
    case 'W':
        return VertexBlock(tag, 8, false, /*texCoords8=*/true, /*shades=*/true);
    case 'v':
        return VertexBlock(tag, 6, false, false, false);
    case 'w':
        return VertexBlock(tag, 6, false, false, /*shades=*/true);
    case 'I':
        return Indices(2);
    case 'i':
        return Indices(1);
    case 'L':
    {
        if (!m_State.m_nIndexBase)
            return Reason("index record at byte %llu before any vertex block", m_nRecordStart);
        // A block of 4 vertices starting at 10 gives 10, 11, 12, 13.
        for (uint32_t k = 0; k < m_State.m_nLastCount; ++k)
            m_vecIndices.push_back(*m_State.m_nIndexBase + k);
        return std::nullopt;
    }
    default:
        // A record carries no length of its own, so an unknown one cannot be skipped.
        return Reason("unknown tag 0x%02llx at byte %llu", tag, m_nRecordStart);
    }
}

// With scale 0.5 and origin 100, a stored x of 10 becomes 105. An unsigned height of 250 becomes
// 2.5 whatever the scale, while signed heights use the scale and read 65535 as -1. The origin is
// never added to the height.
Point3 CReader::Position(const TVertex& vertex) const
{
    const float scale = m_State.m_fScale;
    const float x = scale * static_cast<float>(vertex.x) + static_cast<float>(m_State.m_VertexOrigin.lX);
    const float y = scale * static_cast<float>(vertex.y) + static_cast<float>(m_State.m_VertexOrigin.lY);
    const float z = m_State.m_bSignedHeights ? scale * static_cast<float>(static_cast<int16_t>(vertex.h))
                                             : 0.01f * static_cast<float>(vertex.h);
    return m_Options.m_bSwapYZ ? Point3(x, z, -y) : Point3(x, y, z);
}

std::optional<std::string> CReader::VertexBlock(uint8_t tag, size_t recordSize, bool texCoords16, bool texCoords8,
                                                bool shades)
{
    uint32_t n = 0;
    if (!m_Cursor.Read(n))
        return Truncated(tag);
    if (n == 0)
        return Reason("vertex block at byte %llu has no vertices", m_nRecordStart);
    // Multiplied at 64 bits so that a large count cannot wrap and pass the check. Two W vertices
    // need 2 * (8 + 1) = 18 bytes. The check comes before the arrays are resized, so a false count
    // cannot cause a huge allocation.
    const uint64_t bytes = uint64_t{n} * (recordSize + (shades ? 1 : 0));
    if (bytes > m_Cursor.Left())
        return Reason("vertex block at byte %llu counts %llu vertices, more than the bytes left", m_nRecordStart, n);
    // Checked against the bytes above: at most the data's size of vertices.
    const size_t first = m_Model.m_vecPositions.size();
    // Both fields describe this block for the index records after it, until another vertex block
    // replaces them.
    m_State.m_nIndexBase = static_cast<uint32_t>(m_Options.m_nBaseVertices + first);
    m_State.m_nLastCount = n;
    m_Model.m_vecPositions.resize(first + n);
    const bool textured = texCoords16 || texCoords8;
    const bool coloured = m_State.m_dwColor != kNoColor || shades;
    // Resized to the full vertex count, not by n, so that entry k belongs to vertex k even if
    // earlier blocks had no such data.
    if (textured)
        m_Model.m_vecTexCoords.resize(first + n);
    if (coloured)
        m_Model.m_vecColors.resize(first + n);
    for (size_t k = first; k < first + n; ++k)
    {
        TVertex vertex{};
        // The results of the reads in these loops can be ignored, since the whole block was
        // checked against the bytes left.
        m_Cursor.Read(vertex.x);
        m_Cursor.Read(vertex.y);
        m_Cursor.Read(vertex.h);
        m_Model.m_vecPositions[k] = Position(vertex);
        if (texCoords16)
        {
            uint16_t st[2] = {0, 0};
            m_Cursor.Read(st);
            // 256 stands for 1, so coordinates can go beyond 1: 384 gives 1.5. The 8-bit form
            // below divides by 255 and ends at exactly 1.
            m_Model.m_vecTexCoords[k] = Point2(static_cast<float>(st[0]) / 256.0f, static_cast<float>(st[1]) / 256.0f);
        }
        else if (texCoords8)
        {
            uint8_t st[2] = {0, 0};
            m_Cursor.Read(st);
            m_Model.m_vecTexCoords[k] = Point2(static_cast<float>(st[0]) / 255.0f, static_cast<float>(st[1]) / 255.0f);
        }
        if (tag == 'V' && m_State.m_dwColor != kNoColor)
            m_Model.m_vecColors[k] = ColorBase();
    }
    // Shade bytes follow all n vertices instead of sitting beside each, which is why they take a
    // second pass.
    if (shades)
        for (size_t k = first; k < first + n; ++k)
        {
            uint8_t shade = 0;
            m_Cursor.Read(shade);
            // Halving the shade keeps the weight between 255, for shade 0, and 128, for shade 255;
            // shade 100 gives 205.
            const auto weight = static_cast<unsigned char>(255 - (shade >> 1));
            m_Model.m_vecColors[k] = CLowGrx::GrxInterpolateColors(ColorBase(), kOpaque, weight);
        }
    return std::nullopt;
}

std::optional<std::string> CReader::Indices(size_t valueSize)
{
    const char tag = valueSize == 2 ? 'I' : 'i';
    uint32_t n = 0;
    if (!m_Cursor.Read(n))
        return Truncated(static_cast<uint8_t>(tag));
    if (uint64_t{n} * valueSize > m_Cursor.Left())
        return Reason("index record at byte %llu counts %llu indices, more than the bytes left", m_nRecordStart, n);
    // Applies to an empty record too: a count of 0 is accepted, but only after a vertex block.
    if (!m_State.m_nIndexBase)
        return Reason("index record at byte %llu before any vertex block", m_nRecordStart);
    for (uint32_t k = 0; k < n; ++k)
    {
        uint32_t value = 0;
        if (valueSize == 2)
        {
            uint16_t wide = 0;
            m_Cursor.Read(wide);
            value = wide;
        }
        else
        {
            uint8_t narrow = 0;
            m_Cursor.Read(narrow);
            value = narrow;
        }
        // Values count from the block's start: with the block at vertex 100, a stored 3 becomes
        // 103.
        m_vecIndices.push_back(*m_State.m_nIndexBase + value);
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> Read(const uint8_t* data, size_t size, const TOptions& options, TModel& model)
{
    // Clears what a reused model held, since the reader appends to its arrays.
    model = TModel();
    return CReader(data, size, options, model).Read();
}
}  // namespace Renderer::Model3dm
