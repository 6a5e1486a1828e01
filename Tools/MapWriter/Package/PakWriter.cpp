#include "MapWriter/Package/PakWriter.h"

#include "MapWriter/Bytes.h"

#include <utf8/checked.h>

#include <iterator>
#include <vector>

namespace MapWriter
{
namespace
{
constexpr uint32_t kTagUtf16Names = 0x70616B31;
constexpr uint32_t kTagByteNames = 0x70616B32;
constexpr size_t kRecordTail = 3 * sizeof(uint32_t);  // unused, offset, size
}  // namespace

PakWriter::PakWriter(EFormat format)
    : m_format(format), m_tag(format == EFormat::Utf16Names ? kTagUtf16Names : kTagByteNames)
{
}

PakWriter::Entry& PakWriter::Add(std::string name, std::string data)
{
    return m_entries.emplace_back(Entry{std::move(name), std::move(data), {}, {}, {}});
}

std::string PakWriter::EncodedName(const std::string& name, uint16_t& units) const
{
    std::string bytes;
    if (m_format == EFormat::ByteNames)
    {
        bytes = name + '\0';
        units = uint16_t(bytes.size());
        return bytes;
    }
    std::u16string utf16;
    utf8::utf8to16(name.begin(), name.end(), std::back_inserter(utf16));
    utf16 += u'\0';
    for (char16_t unit : utf16)
    {
        AppendLittleEndian(bytes, uint16_t(unit));
    }
    units = uint16_t(utf16.size());
    return bytes;
}

std::string PakWriter::Build() const
{
    std::vector<std::string> names;
    std::vector<uint16_t> lengths;
    size_t tableSize = sizeof(uint32_t) + sizeof(uint16_t);
    for (const Entry& entry : m_entries)
    {
        uint16_t units = 0;
        names.push_back(EncodedName(entry.m_strName, units));
        lengths.push_back(units);
        tableSize += sizeof(uint16_t) + names.back().size() + kRecordTail;
    }

    std::string out;
    AppendLittleEndian(out, m_tag);
    AppendLittleEndian(out, m_count.value_or(uint16_t(m_entries.size())));
    uint32_t dataOffset = uint32_t(tableSize);
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const Entry& entry = m_entries[i];
        AppendLittleEndian(out, entry.m_nameLength.value_or(lengths[i]));
        out += names[i];
        AppendLittleEndian(out, uint32_t(0));
        AppendLittleEndian(out, entry.m_offset.value_or(dataOffset));
        AppendLittleEndian(out, entry.m_size.value_or(uint32_t(entry.m_strData.size())));
        dataOffset += uint32_t(entry.m_strData.size());
    }
    for (const Entry& entry : m_entries)
    {
        out += entry.m_strData;
    }
    if (m_truncateTo.has_value() && *m_truncateTo < out.size())
    {
        out.resize(*m_truncateTo);
    }
    return out;
}
}  // namespace MapWriter
