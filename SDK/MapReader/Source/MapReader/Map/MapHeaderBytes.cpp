#include "MapReader/Source/MapReader/Map/MapHeaderBytes.h"

#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"

#include <cstring>

namespace
{
constexpr size_t kChunkOffset = MapHeaderBytes::kRecordSize;
constexpr size_t kChunkSize = sizeof(MapReader::CHUNK_HEADER);
}  // namespace

namespace MapHeaderBytes
{
EMapHeaderError Decode(const uint8_t* data, size_t size, EForm form, TDecoded& out)
{
    if (size < kChunkOffset + kChunkSize)
        return EMapHeaderError::TooShort;
    std::memcpy(&out.record, data, kRecordSize);
    const uint8_t* chunk = data + kChunkOffset;
    if (form == EForm::File)
    {
        // A plain level chunk header has zero version bytes; anything else would need unscrambling.
        if (out.record.m_dwMagic != MAPHEADER::kMagic || chunk[5] != 0 || chunk[6] != 0)
            return EMapHeaderError::Scrambled;
    }
    // The chunk view would throw; the map gets a reason instead.
    const char(&levelTag)[4] = MapReader::MapVersion::v90x::LEVEL2::kTag;
    if (std::memcmp(chunk, levelTag, sizeof(levelTag)) != 0)
        return EMapHeaderError::NotLevelChunk;
    out.features = chunk[4];
    const size_t maskOffset = form == EForm::Online || out.HasUnitedRectangles() ? 392 : 388;
    const size_t maskSize = out.HasNewMask() ? 64 : 32;
    if (size < maskOffset + maskSize)
        return EMapHeaderError::TooShort;
    out.mask.assign(data + maskOffset, data + maskOffset + maskSize);
    return EMapHeaderError::None;
}
}  // namespace MapHeaderBytes
