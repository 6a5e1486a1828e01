/*
 * Decodes a landmark model by walking its chunks once, from front to back. Colour, scale and flag
 * chunks only change the reader's current state, which later vertex chunks then apply, so the
 * order of chunks matters. Vertex chunks append to the model and are remembered as the latest
 * chunk, from which index chunks count. At the end tag the collected indices are checked against
 * the final number of vertices and the model is handed out.
 */
#include "MapReader/Source/MapReader/Landmarks/ModelLoader.h"

#include "Library/Source/File/IStream.h"
#include "PAL/GraphicsGrx/CLowGrx.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace ModelLoader
{
namespace
{
using Stream = Library::IStream<unsigned char>;

constexpr uint32_t kNoColour = 0xFFFFFFFFu;
constexpr uint32_t kOpaque = 0xFF000000u;
// Bit 23 is the top bit of the third flag byte, so the bytes 00 00 80 set it.
constexpr uint32_t kSignedHeights = 1u << 23;
constexpr size_t kNameSize = 128;
constexpr uint32_t kMaxIndex = 0xFFFF;

enum class ETexture
{
    None,
    Bytes,
    FixedPoint,
};

// What sets the five vertex tags apart; ReadVertices handles them all from this description.
struct VertexChunk
{
    ETexture texture;
    bool shaded;
    bool colourAlways;  // "V" paints the current colour into its vertices
};

// Good for one Read: Finish moves the model out, so LoadModel makes a new reader for each call.
class CModelReader
{
public:
    explicit CModelReader(const std::vector<uint8_t>& data) : m_stream(data.data(), data.size()) {}

    Model Read()
    {
        m_stream.SetPosition(4);
        // Only the end tag or an exception leaves this loop; data that stops early ends it when
        // the next read runs out of bytes.
        for (;;)
        {
            const uint8_t tag = m_stream.Read<uint8_t>();
            switch (tag)
            {
            case 'E':
                return Finish();
            case 'B':
                m_stream.Skip(12);
                break;
            case 's':
                m_stream.Skip(2);
                break;
            case 'C':
                m_dwColour = m_stream.Read<uint32_t>();
                break;
            case 'M':
                // The file stores the divisor: a stored 4.0 gives 0.25, so a raw x of 100 becomes
                // 25.
                m_fScale = 1.0f / m_stream.Read<float>();
                break;
            case 'f':
                ReadFlags();
                break;
            case 'N':
                ReadName();
                break;
            case 'O':
                ReadHover();
                break;
            case 'V':
                ReadVertices({ETexture::Bytes, false, true});
                break;
            case 'W':
                ReadVertices({ETexture::Bytes, true, false});
                break;
            case 'U':
                ReadVertices({ETexture::FixedPoint, false, false});
                break;
            case 'v':
                ReadVertices({ETexture::None, false, false});
                break;
            case 'w':
                ReadVertices({ETexture::None, true, false});
                break;
            case 'I':
                ReadIndices<uint16_t>();
                break;
            case 'i':
                ReadIndices<uint8_t>();
                break;
            case 'L':
                AddSequentialIndices();
                break;
            default:
                break;
            }
        }
    }

private:
    // The latest non-empty vertex chunk.
    struct Chunk
    {
        uint32_t base;
        uint32_t count;
    };

    void ReadFlags()
    {
        uint8_t bytes[5];
        m_stream.ReadBytes(bytes, sizeof(bytes));
        // Five bytes must be consumed to stay in step with the chunks, but only the first three
        // enter the flag word.
        m_dwFlags = bytes[0] | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16);
    }

    void ReadName()
    {
        char name[kNameSize];
        m_stream.ReadBytes(name, kNameSize);
        // The length stops at the first zero byte; a name that fills the whole field has none and
        // keeps all 128 characters.
        m_model.m_strName = Root::CString(name, static_cast<int>(std::find(name, name + kNameSize, '\0') - name));
    }

    void ReadHover()
    {
        // Longitude goes into a local first, because C++ does not fix the order in which
        // constructor arguments are evaluated. The same holds for the first texture coordinate in
        // ReadVertices.
        const int32_t longitude = m_stream.Read<int32_t>();
        m_model.m_posHover = Library::LONGPOSITION(longitude, m_stream.Read<int32_t>());
    }

    // Checked before any array grows: a lying count never sizes one.
    uint32_t ReadCount(size_t bytesEach)
    {
        const uint32_t count = m_stream.Read<uint32_t>();
        // Dividing the remaining bytes, instead of multiplying the count, cannot overflow.
        if (count > m_stream.GetRemaining() / bytesEach)
            throw Stream::out_of_range();
        return count;
    }

    void ReadVertices(const VertexChunk& chunk)
    {
        const size_t recordSize = 6 + (chunk.texture == ETexture::Bytes ? 2 : chunk.texture == ETexture::FixedPoint ? 4 : 0);
        // The shade bytes count towards the size too: a "W" chunk takes 6 + 2 + 1 bytes per
        // vertex, so 100 vertices need 900 bytes to be left.
        const uint32_t count = ReadCount(recordSize + (chunk.shaded ? 1 : 0));
        // Returns before m_chunk is touched, so indices after an empty chunk still count from the
        // earlier one.
        if (count == 0)
            return;
        std::vector<Library::Point3>& vertices = m_model.m_arrVertices;
        const size_t base = vertices.size();
        vertices.resize(base + count);
        // Arrays that an earlier chunk left short are filled up to the vertices first.
        if (chunk.texture != ETexture::None)
            m_model.m_arrTexCoords.resize(vertices.size());
        // A shaded chunk needs the colour array even when no current colour is set. Entries that
        // no step below writes keep the zero that resize gave them.
        const bool coloured = m_dwColour != kNoColour || chunk.shaded;
        if (coloured)
            m_model.m_arrColors.resize(vertices.size());
        for (size_t i = base; i < vertices.size(); ++i)
        {
            vertices[i] = ReadPosition();
            if (chunk.texture == ETexture::Bytes)
            {
                const uint8_t u = m_stream.Read<uint8_t>();
                m_model.m_arrTexCoords[i] = Library::Point2(static_cast<float>(u / 255.0),
                                                            static_cast<float>(m_stream.Read<uint8_t>() / 255.0));
            }
            else if (chunk.texture == ETexture::FixedPoint)
            {
                const uint16_t u = m_stream.Read<uint16_t>();
                // 0.00390625 is 1/256, so a raw 384 becomes 1.5; unlike the byte form, these
                // coordinates can go past 1.
                m_model.m_arrTexCoords[i] =
                    Library::Point2(u * 0.00390625f, m_stream.Read<uint16_t>() * 0.00390625f);
            }
            if (coloured && chunk.colourAlways)
                m_model.m_arrColors[i] = m_dwColour | kOpaque;
        }
        // The shade bytes come after all n vertex records, not inside them, hence a second pass.
        if (chunk.shaded)
            for (size_t i = base; i < vertices.size(); ++i)
            {
                // Halving the shade keeps the weight between 128 and 255: shade 0 gives 255, 200
                // gives 155, 255 gives 128. Without a current colour the first colour is
                // 0xFFFFFFFF, opaque white.
                const auto weight = static_cast<unsigned char>(255 - m_stream.Read<uint8_t>() / 2);
                m_model.m_arrColors[i] = CLowGrx::GrxInterpolateColors(m_dwColour | kOpaque, kOpaque, weight);
            }
        m_chunk = Chunk{static_cast<uint32_t>(base), count};
    }

    Library::Point3 ReadPosition()
    {
        const int16_t x = m_stream.Read<int16_t>();
        const int16_t y = m_stream.Read<int16_t>();
        const uint16_t z = m_stream.Read<uint16_t>();
        // The same 16 bits read differently: 0xFF9C is -100 times the scale when the flag is set,
        // otherwise 65436 x 0.01 = 654.36, whatever the scale.
        const float height = (m_dwFlags & kSignedHeights) != 0 ? static_cast<float>(std::bit_cast<int16_t>(z)) * m_fScale
                                                                : static_cast<float>(z) * 0.01f;
        return {static_cast<float>(x) * m_fScale, static_cast<float>(y) * m_fScale, height};
    }

    const Chunk& LatestChunk() const
    {
        // Even an index chunk with a count of 0 fails here when no vertices came before it.
        if (!m_chunk)
            throw MapReader::corrupt_mesh("landmark model: indices before any vertex");
        return *m_chunk;
    }

    void AddIndex(uint32_t index)
    {
        // Indices past 16 bits would wrap onto other vertices.
        if (index > kMaxIndex)
            throw MapReader::corrupt_mesh("landmark model: an index past 16 bits");
        m_model.m_arrIndices.push_back(static_cast<uint16_t>(index));
    }

    template <class T> void ReadIndices()
    {
        const uint32_t count = ReadCount(sizeof(T));
        const uint32_t base = LatestChunk().base;
        m_model.m_arrIndices.reserve(m_model.m_arrIndices.size() + count);
        // Stored indices are relative: with a base of 300, a stored 5 becomes 305. This lets
        // one-byte indices reach vertices far beyond 255.
        for (uint32_t i = 0; i < count; ++i)
            AddIndex(base + m_stream.Read<T>());
    }

    void AddSequentialIndices()
    {
        const Chunk& chunk = LatestChunk();
        m_model.m_arrIndices.reserve(m_model.m_arrIndices.size() + chunk.count);
        for (uint32_t i = 0; i < chunk.count; ++i)
            AddIndex(chunk.base + i);
    }

    Model Finish()
    {
        // Checked only now, since an index may point past its own chunk to vertices that a later
        // chunk adds.
        for (const uint16_t index : m_model.m_arrIndices)
            if (index >= m_model.m_arrVertices.size())
                throw MapReader::corrupt_mesh("landmark model: an index naming no vertex");
        return std::move(m_model);
    }

    Stream m_stream;
    Model m_model;
    uint32_t m_dwColour = kNoColour;
    float m_fScale = 1.0f;
    uint32_t m_dwFlags = 0;  // all clear before the first "f" chunk
    std::optional<Chunk> m_chunk;
};
}  // namespace

Model LoadModel(const std::vector<uint8_t>& data)
{
    return CModelReader(data).Read();
}
}  // namespace ModelLoader
