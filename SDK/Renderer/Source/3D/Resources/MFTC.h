#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Library
{
// The texture container of the system's own: a 16-byte header ("MFTC", version 1, record count), 16-byte records
// (file tag, offset, size, pixel-format code) and the variants, each a whole texture file of one encoding of the
// picture, so that each device takes the one its GPU decodes.
//
//   Library::MFTC container;
//   if (container.Set(bytes, length)) { int index = container.FindRecord(code); ... }
class MFTC
{
public:
    struct Record
    {
        uint32_t m_dwFileTag = 0;
        uint32_t m_dwDataOffset = 0;
        uint32_t m_dwDataSize = 0;
        uint32_t m_dwPixelFormat = 0;
    };

    static constexpr uint32_t kHeaderSize = 16;
    static constexpr uint32_t kRecordSize = 16;

    // False, the container unchanged, for another tag or version, or a record table beyond length.
    bool Set(const void* data, size_t length);
    int FindRecord(uint32_t code) const;
    bool IsReady() const { return m_bReady; }
    const std::vector<Record>& GetRecords() const { return m_vecRecords; }
    // Whether a variant lies whole inside the container's length.
    bool IsInside(const Record& record) const;

    static bool IsDXTFormat(const Record& record);
    static bool IsATCFormat(const Record& record);
    static bool IsETCFormat(const Record& record);
    static bool IsPVRFormat(const Record& record);
    static bool IsAlphaFormat(const Record& record);

private:
    uint16_t m_wVersion = 1;
    std::vector<Record> m_vecRecords;
    size_t m_nLength = 0;
    bool m_bReady = false;
};
}  // namespace Library
