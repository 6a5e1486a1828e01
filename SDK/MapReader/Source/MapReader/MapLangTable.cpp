/*
 * Turns a map file's multilingual table into an immutable CMapLangTable through a chain of
 * asynchronous reads. Create picks the file, and its form decides the path: a POI tree file with a
 * chunk header gives only a layout, while the header form reads the file header, then the count
 * byte and records, then the language-id list. Each step starts from the offsets found by the one
 * before. The constructor resolves the preferred and the default language from the records, and
 * SetLanguageList may replace the language names before the table is handed out as const.
 */
#include "MapReader/Source/MapReader/MapLangTable.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFLanguages.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/MapChunkHeader.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// Covers the two fields ReadHeaderForm takes from the header: the table offset at byte 4 and the
// flags at byte 8.
constexpr uint32_t kFileHeaderSize = 12;
// The low bit of this value is set, so taken as flags it would select layout 1; ReadHeaderForm
// turns it into 0 first.
constexpr uint32_t kNameFlagsAsZero = 0x4E414D45;  // "EMAN" in file order
constexpr uint32_t kMaxRecords = 16;
// One count byte and at most 255 ids, the largest list a one-byte count can describe.
constexpr uint32_t kMaxLanguageListBytes = 256;
constexpr uint32_t kChunkFormMinLength = 45;

// Little-endian whatever the host's byte order: 10 01 00 00 gives 0x110, which is 272. The caller
// makes sure that four bytes exist from at on.
uint32_t ReadU32(const std::vector<uint8_t>& bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

Library::CFuture<CMapLangTable::Ptr> ReadChunkForm(std::shared_ptr<Library::CFile> file)
{
    return MapReader::ReadExactly(std::move(file), 0, sizeof(MapReader::CHUNK_HEADER))
        .Then(
            [](Library::CFuture<std::vector<uint8_t>> read)
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                MapReader::CHUNK_HEADER header;
                std::memcpy(&header, bytes.data(), sizeof(header));
                // Constructed for its check alone: a header that is no valid chunk header throws
                // here, which fails the future.
                const MapReader::ChunkHeader<MapReader::MapVersion::SDK_POI_1_0> checked(header);
                const auto layout = static_cast<MultiTableOffsetType>(header.m_nFeatures & 1);
                return CMapLangTable::Ptr(std::make_shared<const CMapLangTable>(layout));
            },
            Library::InlineExecutor());
}

// The language-id list behind the index arrays, when it lies inside the file.
Library::CFuture<CMapLangTable::Ptr> ReadLanguageList(std::shared_ptr<Library::CFile> file, uint32_t length,
                                                      uint32_t tableOffset, std::shared_ptr<CMapLangTable> table)
{
    // Added in 64 bits, so that a large table offset plus a clamped list offset cannot wrap round
    // to a position inside the file.
    const uint64_t at = uint64_t(tableOffset) + table->GetLanguageListOffset();
    // A file that ends before the list is no error: the table keeps the languages of its records.
    if (at >= length)
        return Library::MakeReadyFuture(CMapLangTable::Ptr(std::move(table)));
    // The list's length is not known before its count byte is read, so this takes as much as a
    // list can need, cut at the file's end. With 100 bytes left it reads 100, with 5000 left it
    // reads 256.
    const auto size = static_cast<uint32_t>(std::min<uint64_t>(length - at, kMaxLanguageListBytes));
    return MapReader::ReadExactly(std::move(file), static_cast<uint32_t>(at), size)
        .Then(
            [table, at](Library::CFuture<std::vector<uint8_t>> read)
            {
                const std::vector<uint8_t> bytes = read.GetValue();
                table->SetLanguageList(static_cast<uint32_t>(at), bytes.data(), bytes.size());
                return CMapLangTable::Ptr(table);
            },
            Library::InlineExecutor());
}

Library::CFuture<CMapLangTable::Ptr> ReadHeaderForm(std::shared_ptr<Library::CFile> file,
                                                    const CMapLangPreference& preference, MultilangTableFile kind)
{
    const uint32_t length = file->GetLength();
    // The file is passed on without a move, because the continuations need it for two more reads.
    // The preference is captured by value for the same reason: the caller's may be gone by then.
    return MapReader::ReadExactly(file, 0, kFileHeaderSize)
        .Then(
            [file, length, preference, kind](Library::CFuture<std::vector<uint8_t>> read)
            {
                const std::vector<uint8_t> header = read.GetValue();
                const uint32_t tableOffset = ReadU32(header, 4);
                // Just the name file has its flags read; a POI file in this form gets layout 0.
                uint32_t flags = kind == MultilangMapFile ? ReadU32(header, 8) : 0;
                if (flags == kNameFlagsAsZero)
                    flags = 0;
                const auto layout = static_cast<MultiTableOffsetType>(flags & 1);
                // Also keeps length - tableOffset below from wrapping.
                if (tableOffset >= length)
                    throw Library::CFile::read_error();
                // The count is still unknown, so the read asks for the count byte and the most
                // records allowed. A small table near the end of the file gets fewer bytes, and
                // the constructor then judges whether its records fit.
                const uint32_t wanted = 1 + kMaxRecords * static_cast<uint32_t>(MapReader::MultilangRecordSize(layout));
                const uint32_t size = std::min(length - tableOffset, wanted);
                return MapReader::ReadExactly(file, tableOffset, size)
                    .Then(
                        [file, length, preference, layout, tableOffset](Library::CFuture<std::vector<uint8_t>> records)
                        {
                            const std::vector<uint8_t> bytes = records.GetValue();
                            auto table =
                                std::make_shared<CMapLangTable>(preference, layout, bytes.data(), bytes.size());
                            return ReadLanguageList(file, length, tableOffset, std::move(table));
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
}  // namespace

Library::CFuture<CMapLangTable::Ptr> CMapLangTable::Create(const CMapLangPreference& preference,
                                                           MultilangTableFile kind, const MapReader::CMMFMap& map)
{
    std::shared_ptr<Library::CFile> file;
    if (kind == MultilangMapFile)
    {
        file = map.GetFileHandle(MfpNameFile);
    }
    else if (kind == MultilangPoiFile)
    {
        file = map.GetFileHandle(MfpPoiNameFile);
        if (!file)
        {
            file = map.GetFileHandle(MfpPoiTreeFile);
            // A shorter tree file falls through to ReadHeaderForm.
            if (file && file->GetLength() >= kChunkFormMinLength)
                return ReadChunkForm(std::move(file));
        }
    }
    if (!file)
        return Library::MakeReadyFuture(Ptr());
    return ReadHeaderForm(std::move(file), preference, kind);
}

CMapLangTable::CMapLangTable(const CMapLangPreference& preference, MultiTableOffsetType layout, const uint8_t* bytes,
                             size_t size)
    : m_eLayout(layout)
{
    // The count byte must be there before it is read.
    if (size == 0)
        throw Library::CFile::read_error();
    const size_t count = bytes[0];
    const std::vector<MapReader::MultilangRecord> records =
        MapReader::ParseMultilangRecords(bytes + 1, size - 1, count, layout);
    const Root::CString& charset = preference.GetCharset();
    // Adds up the count byte, the records and four bytes for each index entry, which is where the
    // language list starts. Two records with 10 and 20 entries give 1 + two record sizes + 120.
    uint64_t runningSize = 1 + MapReader::MultilangRecordSize(layout) * count;
    int32_t lastRoman = kNone;
    int32_t lastCandidate = kNone;
    for (const MapReader::MultilangRecord& record : records)
    {
        // The code is a fixed-size field, so it is copied by its size to gain a terminator.
        const Library::CIso code(std::string(record.code, sizeof(record.code)).c_str());
        const auto offset = static_cast<int32_t>(record.offset);
        // When two records carry the preferred code, the later one wins. With no match, offset and
        // maximum index both stay kNone.
        if (code == preference.GetLangIso())
        {
            m_nOffset = offset;
            m_nMaxIndex = static_cast<int32_t>(record.count);
        }
        m_records.push_back({record.offset, record.count, code,
                             CMMFLanguages::m_Langs.GetLangID(Root::CString(code.GetText())), record.script != 0});
        if (record.script == 1)
            lastRoman = offset;
        if (record.script >= 1 && record.script <= 9 &&
            charset == Root::CString(MapReader::GetScriptName(record.script)))
            m_nDefaultOffset = offset;
        if (record.script != 0 && m_nDefaultOffset == kNone)
            lastCandidate = offset;
        runningSize += 4 * uint64_t(record.count);
    }
    // The default is the last record whose script name equals the preferred charset, else the last
    // with script 1, else the last with any script but 0. If no script matches the charset,
    // scripts 0, 3, 1 choose the third record, and scripts 3, 5 choose the second. With script 0
    // throughout it stays kNone.
    if (m_nDefaultOffset == kNone)
        m_nDefaultOffset = lastRoman != kNone ? lastRoman : lastCandidate;
    // Past any file: the list is then not looked for.
    m_nRunningSize = static_cast<uint32_t>(std::min<uint64_t>(runningSize, UINT32_MAX));
    for (const MapMultiLang& language : m_records)
        m_languages.push_back(CMMFLanguages::m_Langs.GetIDLang(language.langId, true));
}

void CMapLangTable::SetLanguageList(uint32_t at, const uint8_t* bytes, size_t size)
{
    // The size is tested for 0 first, since size - 1 would wrap. Both tests come before any member
    // changes, so a list that is cut short leaves the table as it was.
    if (size == 0 || size - 1 < bytes[0])
        throw Library::CFile::read_error();
    const size_t count = bytes[0];
    m_nPinYinOffset = static_cast<int32_t>(at + count);
    m_languages.clear();
    for (size_t i = 0; i < count; ++i)
        m_languages.push_back(CMMFLanguages::m_Langs.GetIDLang(bytes[1 + i], true));
}
