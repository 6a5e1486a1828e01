/*
 * Reads the header and record table of a texture container and sorts pixel-format codes into
 * families. Set copies the records but not the data behind them, so the caller keeps the bytes for
 * the variants.
 */
#include "Renderer/Source/3D/Resources/MFTC.h"

#include "Renderer/Source/3D/Resources/CTextureFile.h"

#include <cstring>
#include <initializer_list>

namespace Library
{
namespace
{
// Names need four characters, which is why short codes carry a trailing space.
bool IsOneOf(uint32_t code, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (code == CTextureFile::FourCC(name[0], name[1], name[2], name[3]))
            return true;
    return false;
}
}  // namespace

bool MFTC::Set(const void* data, size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (length < kHeaderSize || std::memcmp(bytes, "MFTC", 4) != 0)
        return false;
    uint16_t version = 0;
    uint16_t count = 0;
    std::memcpy(&version, bytes + 4, 2);
    std::memcpy(&count, bytes + 6, 2);
    // Three records need 16 + 3 * 16 = 64 bytes. Where the records point is not checked here;
    // IsInside does that.
    if (version != 1 || length < kHeaderSize + uint64_t{count} * kRecordSize)
        return false;
    m_wVersion = version;
    m_vecRecords.resize(count);
    for (uint16_t i = 0; i < count; ++i)
        std::memcpy(&m_vecRecords[i], bytes + kHeaderSize + i * kRecordSize, kRecordSize);
    m_nLength = length;
    m_bReady = true;
    return true;
}

// The first match wins; -1 when no record has the code.
int MFTC::FindRecord(uint32_t code) const
{
    for (size_t i = 0; i < m_vecRecords.size(); ++i)
        if (m_vecRecords[i].m_dwPixelFormat == code)
            return static_cast<int>(i);
    return -1;
}

bool MFTC::IsInside(const Record& record) const
{
    // Summed in 64 bits: offset 0xFFFFFFF0 with size 0x20 gives 0x100000010 instead of wrapping to
    // 0x10.
    return uint64_t{record.m_dwDataOffset} + record.m_dwDataSize <= m_nLength;
}

bool MFTC::IsDXTFormat(const Record& record)
{
    return IsOneOf(record.m_dwPixelFormat, {"DXT1", "DXT3", "DXT5"});
}

bool MFTC::IsATCFormat(const Record& record)
{
    return IsOneOf(record.m_dwPixelFormat, {"ATC ", "ATCA", "ATCI"});
}

bool MFTC::IsETCFormat(const Record& record)
{
    return IsOneOf(record.m_dwPixelFormat, {"ETC "});
}

bool MFTC::IsPVRFormat(const Record& record)
{
    return IsOneOf(record.m_dwPixelFormat, {"PV2 ", "PV4 ", "PVA2", "PVA4"});
}

bool MFTC::IsAlphaFormat(const Record& record)
{
    return IsOneOf(record.m_dwPixelFormat, {"PVA2", "PVA4", "DXT3", "DXT5", "ATCA", "ATCI"});
}
}  // namespace Library
