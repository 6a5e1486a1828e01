#include "MapReader/Source/MapReader/Map/MapHeaderBytes.h"

#include <cstring>

namespace
{
constexpr uint8_t kLevelTag[4] = {'2', 'V', 'E', 'L'};
constexpr size_t kChunkOffset = MapHeaderBytes::kRecordSize;
constexpr size_t kChunkSize = 8;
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
    if (std::memcmp(chunk, kLevelTag, sizeof(kLevelTag)) != 0)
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
