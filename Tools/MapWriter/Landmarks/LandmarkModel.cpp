#include "MapWriter/Landmarks/LandmarkModel.h"

#include <bit>
#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr size_t kNameSize = 128;
constexpr size_t kEntrySize = 28;
const char kLeadIn[] = "MDL1";
}  // namespace

LandmarkModel::LandmarkModel() : m_bytes(kLeadIn, kLeadIn + 4) {}

LandmarkModel& LandmarkModel::Colour(uint32_t colour)
{
    m_bytes.push_back('C');
    AppendLittleEndian<uint32_t>(m_bytes, colour);
    return *this;
}

LandmarkModel& LandmarkModel::Scale(float scale)
{
    m_bytes.push_back('M');
    AppendLittleEndian<uint32_t>(m_bytes, std::bit_cast<uint32_t>(scale));
    return *this;
}

LandmarkModel& LandmarkModel::Flags(uint32_t flags)
{
    m_bytes.push_back('f');
    for (int i = 0; i < 3; ++i)
        m_bytes.push_back(static_cast<unsigned char>(flags >> (8 * i)));
    m_bytes.insert(m_bytes.end(), 2, 0);
    return *this;
}

LandmarkModel& LandmarkModel::Name(const std::string& name)
{
    m_bytes.push_back('N');
    Bytes text(name.begin(), name.end());
    text.resize(kNameSize, 0);
    AppendBytes(m_bytes, text);
    return *this;
}

LandmarkModel& LandmarkModel::Hover(int32_t longitude, int32_t latitude)
{
    m_bytes.push_back('O');
    AppendLittleEndian<int32_t>(m_bytes, longitude);
    AppendLittleEndian<int32_t>(m_bytes, latitude);
    return *this;
}

LandmarkModel& LandmarkModel::Vertices(char tag, const std::vector<ModelVertex>& vertices,
                                       const std::vector<uint8_t>& shades)
{
    const bool shaded = tag == 'W' || tag == 'w';
    if (std::string("VWUvw").find(tag) == std::string::npos || shades.size() != (shaded ? vertices.size() : 0))
        throw std::invalid_argument("landmark model: a vertex tag, and shades for W and w only");
    m_bytes.push_back(static_cast<unsigned char>(tag));
    AppendLittleEndian<uint32_t>(m_bytes, static_cast<uint32_t>(vertices.size()));
    for (const ModelVertex& vertex : vertices)
    {
        AppendLittleEndian<int16_t>(m_bytes, vertex.x);
        AppendLittleEndian<int16_t>(m_bytes, vertex.y);
        AppendLittleEndian<uint16_t>(m_bytes, vertex.z);
        if (tag == 'U')
        {
            AppendLittleEndian<uint16_t>(m_bytes, vertex.u);
            AppendLittleEndian<uint16_t>(m_bytes, vertex.v);
        }
        else if (tag == 'V' || tag == 'W')
        {
            m_bytes.push_back(static_cast<unsigned char>(vertex.u));
            m_bytes.push_back(static_cast<unsigned char>(vertex.v));
        }
    }
    m_bytes.insert(m_bytes.end(), shades.begin(), shades.end());
    return *this;
}

LandmarkModel& LandmarkModel::Indices16(const std::vector<uint16_t>& indices)
{
    m_bytes.push_back('I');
    AppendLittleEndian<uint32_t>(m_bytes, static_cast<uint32_t>(indices.size()));
    for (const uint16_t index : indices)
        AppendLittleEndian<uint16_t>(m_bytes, index);
    return *this;
}

LandmarkModel& LandmarkModel::Indices8(const std::vector<uint8_t>& indices)
{
    m_bytes.push_back('i');
    AppendLittleEndian<uint32_t>(m_bytes, static_cast<uint32_t>(indices.size()));
    m_bytes.insert(m_bytes.end(), indices.begin(), indices.end());
    return *this;
}

LandmarkModel& LandmarkModel::Sequential()
{
    m_bytes.push_back('L');
    return *this;
}

LandmarkModel& LandmarkModel::Raw(const Bytes& bytes)
{
    AppendBytes(m_bytes, bytes);
    return *this;
}

Bytes LandmarkModel::End() const
{
    Bytes bytes = m_bytes;
    bytes.push_back('E');
    return bytes;
}

Bytes EncodeLandmarkBlock(uint32_t position, const std::vector<LandmarkEntry>& entries)
{
    Bytes out;
    AppendLittleEndian<int32_t>(out, static_cast<int32_t>(entries.size()));
    uint32_t data = position + 4 + static_cast<uint32_t>(kEntrySize * entries.size());
    for (const LandmarkEntry& entry : entries)
    {
        out.insert(out.end(), 16, 0);
        AppendLittleEndian<uint32_t>(out, data);
        AppendLittleEndian<uint32_t>(out, data + static_cast<uint32_t>(entry.model.size()));
        AppendLittleEndian<int32_t>(out, entry.textureSize.value_or(static_cast<int32_t>(entry.texture.size())));
        data += static_cast<uint32_t>(entry.model.size() + entry.texture.size());
    }
    for (const LandmarkEntry& entry : entries)
    {
        AppendBytes(out, entry.model);
        AppendBytes(out, entry.texture);
    }
    return out;
}
}  // namespace MapWriter
