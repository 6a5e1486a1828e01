#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace MapWriter
{
// Writes ".pak" package files from (name, bytes) entries: the tag, the u16 entry count, the table of named
// entries, then the entries' data in the order they were added. Knobs make the header or one table record lie,
// for the error paths.
//
//   MapWriter::PakWriter pak(MapWriter::PakWriter::EFormat::Utf16Names);
//   pak.Add("Sound.OGG", "OggS");
//   pak.Add("b.txt", "hello").m_size = 1u << 30;  // runs far past the end of the file
//   folder.WriteFile("res/a.pak", pak.Build());
class PakWriter
{
public:
    enum class EFormat
    {
        Utf16Names,  // tag pak1
        ByteNames,   // tag pak2
    };

    struct Entry
    {
        std::string m_strName;  // UTF-8
        std::string m_strData;
        // Written into the table in place of the true values when set.
        std::optional<uint16_t> m_nameLength;
        std::optional<uint32_t> m_offset;
        std::optional<uint32_t> m_size;
    };

    explicit PakWriter(EFormat format);

    // The entry stays valid and can be changed until Build.
    Entry& Add(std::string name, std::string data);
    void SetTag(uint32_t tag) { m_tag = tag; }
    void SetCount(uint16_t count) { m_count = count; }
    // Build keeps only the first size bytes.
    void TruncateTo(size_t size) { m_truncateTo = size; }

    std::string Build() const;

private:
    // The name as stored in a record, its terminating NUL included, and its length in units.
    std::string EncodedName(const std::string& name, uint16_t& units) const;

    EFormat m_format;
    uint32_t m_tag;
    std::optional<uint16_t> m_count;
    std::optional<size_t> m_truncateTo;
    std::deque<Entry> m_entries;
};
}  // namespace MapWriter
