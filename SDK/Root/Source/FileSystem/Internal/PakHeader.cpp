/*
 * Parses a package's table into a vector of entries and finds entries in it by name.
 * ReadPackageHeader checks the tag, then reads record after record through a buffered reader that
 * only moves forward. The first short read or entry outside the file ends the parse, and the
 * caller's header stays empty. The reader continues from the low-level file's current position, so
 * nothing else may move that file while a table is read.
 */
#include "Root/Source/FileSystem/Internal/PakHeader.h"

#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace Library::Filesystem
{
namespace
{
constexpr uint32_t kBufferSize = 64 * 1024;
// A record with an empty name: the 2-byte length and three 4-byte numbers, 14 bytes.
constexpr uint32_t kShortestRecord = 2 + 3 * 4;

// Reads the file front to back through a buffer; every read fails once the file has no more bytes.
class CSequentialReader
{
public:
    explicit CSequentialReader(LowIOHandle file) : m_file(file), m_buffer(kBufferSize) {}

    bool Read(void* out, uint32_t count)
    {
        auto* target = static_cast<uint8_t*>(out);
        while (count > 0)
        {
            // Refills only once the buffer is used up, so a value that straddles two fills is
            // copied in two steps.
            if (m_uAt == m_uFilled && !Refill())
            {
                return false;
            }
            const uint32_t step = std::min(count, m_uFilled - m_uAt);
            std::memcpy(target, m_buffer.data() + m_uAt, step);
            m_uAt += step;
            target += step;
            count -= step;
        }
        return true;
    }

    template <typename T> bool ReadLittleEndian(T& value)
    {
        std::array<uint8_t, sizeof(T)> bytes;
        if (!Read(bytes.data(), sizeof(T)))
        {
            return false;
        }
        value = 0;
        // Goes from the last byte to the first, so the bytes 31 6B give 0x6B31 whatever the
        // machine's own byte order.
        for (size_t i = sizeof(T); i-- > 0;)
        {
            value = T(value << 8 | bytes[i]);
        }
        return true;
    }

private:
    bool Refill()
    {
        m_uAt = 0;
        m_uFilled = 0;
        return CLowIO::LowFileRead(m_file, m_buffer.data(), kBufferSize, &m_uFilled) && m_uFilled > 0;
    }

    LowIOHandle m_file;
    std::vector<uint8_t> m_buffer;
    uint32_t m_uAt = 0;
    uint32_t m_uFilled = 0;
};

bool ReadName(CSequentialReader& reader, bool utf16, Root::CFilePath& name)
{
    uint16_t length = 0;
    if (!reader.ReadLittleEndian(length))
    {
        return false;
    }
    std::string bytes(utf16 ? 2u * length : length, '\0');
    if (!reader.Read(bytes.data(), uint32_t(bytes.size())))
    {
        return false;
    }
    if (!utf16)
    {
        name = Root::CString(bytes.c_str());  // ends at the first NUL
        return true;
    }
    std::u16string units(length, u'\0');
    for (uint16_t i = 0; i < length; ++i)
    {
        // The uint8_t casts keep bytes above 0x7F from being sign-extended into the other half of
        // the unit.
        units[i] = char16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    }
    name = Root::CStringConversion::ToUtf8(units.c_str(), int(length));
    return true;
}

bool ReadEntry(CSequentialReader& reader, bool utf16, uint32_t fileSize, PakHeaderEntry& entry)
{
    uint32_t unused = 0;
    if (!ReadName(reader, utf16, entry.m_strName) || !reader.ReadLittleEndian(unused) ||
        !reader.ReadLittleEndian(entry.m_dwOffset) || !reader.ReadLittleEndian(entry.m_dwSize))
    {
        return false;
    }
    // Added in 64 bits: an offset of 0xFFFFFFFF with size 2 would wrap to 1 in 32 bits and pass.
    // An entry may end exactly at the end of the file.
    return uint64_t(entry.m_dwOffset) + entry.m_dwSize <= fileSize;
}
}  // namespace

bool ReadPackageHeader(LowIOHandle file, PakHeader& header)
{
    header.clear();
    const uint32_t fileSize = CLowIO::LowFileGetSize(file);
    // The low-level file is shared, and earlier transfers may have left it anywhere.
    if (!CLowIO::LowFileSeek(file, 0, 0))
    {
        return false;
    }
    CSequentialReader reader(file);
    uint32_t tag = 0;
    uint16_t count = 0;
    if (!reader.ReadLittleEndian(tag) || !reader.ReadLittleEndian(count) ||
        (tag != kPakTagUtf16Names && tag != kPakTagByteNames))
    {
        return false;
    }
    const bool utf16 = tag == kPakTagUtf16Names;
    // A lying count must not make a large allocation: no record is shorter than kShortestRecord bytes.
    PakHeader entries;
    // A count of 65535 in a file of 1400 bytes reserves room for 100 entries only.
    entries.reserve(std::min<uint32_t>(count, fileSize / kShortestRecord));
    for (uint32_t i = 0; i < count; ++i)
    {
        if (!ReadEntry(reader, utf16, fileSize, entries.emplace_back()))
        {
            return false;
        }
    }
    // Handed over only after every record has passed, so a caller never sees part of a table.
    header = std::move(entries);
    return true;
}

const PakHeaderEntry* FindPackageEntry(const PakHeader& header, const Root::CFilePath& name)
{
    const auto found =
        std::find_if(header.begin(), header.end(),
                     [&name](const PakHeaderEntry& entry) { return entry.m_strName.CompareNoCase(name) == 0; });
    return found == header.end() ? nullptr : &*found;
}
}  // namespace Library::Filesystem
