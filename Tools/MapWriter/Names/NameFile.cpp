#include "MapWriter/Names/NameFile.h"

#include <utf8.h>

#include <iterator>
#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr size_t kFileHeaderSize = 12;
}  // namespace

Bytes EncodeNameRecord(const NameRecord& record)
{
    Bytes out{record.language};
    if (record.encoding == ENameEncoding::Utf16)
    {
        std::u16string units;
        utf8::utf8to16(record.text.begin(), record.text.end(), std::back_inserter(units));
        if (units.size() > NameRecordLayout::kMaxUtf16Units)
            throw std::invalid_argument("name text of more than 127 UTF-16 units");
        out.push_back(static_cast<unsigned char>(0x80 | units.size()));
        for (const char16_t unit : units)
            AppendLittleEndian<uint16_t>(out, unit);
        return out;
    }
    if (record.text.size() > NameRecordLayout::kMaxEightBitBytes)
        throw std::invalid_argument("name text of more than 255 bytes");
    out.reserve(2 + record.text.size());
    out.push_back(static_cast<unsigned char>(record.text.size()));
    out.insert(out.end(), record.text.begin(), record.text.end());
    return out;
}

Bytes EncodeMultilangRecords(const std::vector<NameLanguage>& languages, const std::vector<uint32_t>& arrayOffsets,
                             ENameTableLayout layout)
{
    Bytes out{static_cast<unsigned char>(languages.size())};
    for (size_t i = 0; i < languages.size(); ++i)
    {
        const NameLanguage& language = languages[i];
        if (language.code.size() != 3)
            throw std::invalid_argument("language code of other than three characters");
        out.insert(out.end(), language.code.begin(), language.code.end());
        AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(language.names.size()));
        if (layout == ENameTableLayout::Extended)
        {
            out.push_back(language.script);
            AppendLittleEndian<uint32_t>(out, arrayOffsets.at(i));
        }
        else
        {
            AppendLittleEndian<uint32_t>(out, (arrayOffsets.at(i) & 0x0FFFFFFF) | uint32_t(language.script) << 28);
        }
    }
    return out;
}

WrittenNameFile EncodeNameFile(const NameFile& file)
{
    WrittenNameFile written;
    Bytes& out = written.content;
    if (file.head && file.head->size() != kFileHeaderSize)
        throw std::invalid_argument("a name file head of other than 12 bytes");
    out = file.head.value_or(Bytes(kFileHeaderSize, 0));
    for (size_t position = 0; position < file.records.size(); ++position)
    {
        written.recordOffsets.push_back(static_cast<uint32_t>(out.size()));
        AppendBytes(out, EncodeNameRecord(file.records[position]));
        const auto link = file.phonemeLinks.find(position);
        if (link == file.phonemeLinks.end())
            continue;
        out.push_back(link->second.flag);
        AppendLittleEndian<int32_t>(out, link->second.offset);
    }
    written.tableOffset = static_cast<uint32_t>(out.size());
    const size_t recordSize = file.layout == ENameTableLayout::Extended ? 12 : 11;
    uint32_t arrayOffset = static_cast<uint32_t>(written.tableOffset + 1 + recordSize * file.languages.size());
    for (const NameLanguage& language : file.languages)
    {
        written.arrayOffsets.push_back(arrayOffset);
        arrayOffset += static_cast<uint32_t>(4 * language.names.size());
    }
    AppendBytes(out, EncodeMultilangRecords(file.languages, written.arrayOffsets, file.layout));
    for (const NameLanguage& language : file.languages)
        for (const size_t name : language.names)
            AppendLittleEndian<uint32_t>(out, written.recordOffsets.at(name));
    written.languageListOffset = static_cast<uint32_t>(out.size());
    if (file.languageIds)
    {
        out.push_back(static_cast<unsigned char>(file.languageIds->size()));
        out.insert(out.end(), file.languageIds->begin(), file.languageIds->end());
    }
    if (!file.head)
    {
        PutLittleEndian<uint32_t>(out, 0, file.lead);
        PutLittleEndian<uint32_t>(out, 4, written.tableOffset);
        PutLittleEndian<uint32_t>(out, 8, file.flags.value_or(static_cast<uint32_t>(file.layout)));
    }
    return written;
}
}  // namespace MapWriter
