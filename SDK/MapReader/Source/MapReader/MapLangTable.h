#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MultilangRecords.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

// The kinds of multilingual table a map has.
enum MultilangTableFile : uint32_t
{
    MultilangMapFile = 0,  // the name file's
    MultilangPoiFile = 1,  // the POI name file's, else the POI tree file's
};

// The language a map's names are resolved for.
class CMapLangPreference
{
public:
    const Library::CIso& GetIso() const { return m_iso; }
    void SetIso(const Library::CIso& iso) { m_iso = iso; }
    const Library::CIso& GetLangIso() const { return m_langIso; }
    void SetLangIso(const Library::CIso& iso) { m_langIso = iso; }
    // A script name of GetScriptName.
    const Root::CString& GetCharset() const { return m_charset; }
    void SetCharset(const Root::CString& charset) { m_charset = charset; }
    bool IsValid() const { return !m_langIso.IsEmpty(); }

private:
    Library::CIso m_iso{"GBR"};
    Library::CIso m_langIso{"ENG"};
    Root::CString m_charset{"roman"};
};

// One language record of a table.
struct MapMultiLang
{
    uint32_t offset = 0;  // of the language's index array
    uint32_t count = 0;   // entries of the array
    Library::CIso code;
    uint8_t langId = 255;  // CMMFLanguages id; 255 when the code is not there
    bool hasScript = false;
};

// A map file's multilingual table resolved against a preference: the index array of the preferred language, the
// one of the default language (by script), the record layout, and the map's language list. Immutable once made.
//
//   map.GetMultilangTableHeader(MfpNameFile).Then([](auto table) {
//       CMapLangTable::Ptr names = table.GetValue();  // null when the map has no name file
//       ... names->getMultilangOffset(), names->getMaxIndex(), names->getMultilangDefaultOffset() ...
//   });
class CMapLangTable
{
public:
    using Ptr = std::shared_ptr<const CMapLangTable>;
    static constexpr int32_t kNone = -1;

    // Reads the table of kind from map's files. Completes with null when the map has no file of that kind; fails
    // with Library::CFile::read_error for a failed or short read or records beyond the bytes read,
    // MapReader::chunk_header_error for a POI tree file that is not one, std::invalid_argument for a record code
    // that is no ISO text.
    static Library::CFuture<Ptr> Create(const CMapLangPreference& preference, MultilangTableFile kind,
                                        const MapReader::CMMFMap& map);

    // The resolution from the table's bytes at its offset T (count byte and records, at most 16 of them);
    // Create reads those. The language list is that of the records until SetLanguageList.
    CMapLangTable(const CMapLangPreference& preference, MultiTableOffsetType layout, const uint8_t* bytes,
                  size_t size);
    // Where the language-id list lies, counted from T.
    uint32_t GetLanguageListOffset() const { return m_nRunningSize; }
    // The list's bytes (count M, then M ids) found at file offset at.
    void SetLanguageList(uint32_t at, const uint8_t* bytes, size_t size);

    const std::vector<MapMultiLang>& GetRecords() const { return m_records; }
    const std::vector<Root::CString>& GetLanguages() const { return m_languages; }
    int32_t getMultilangOffset() const { return m_nOffset; }
    int32_t getMultilangDefaultOffset() const { return m_nDefaultOffset; }
    int32_t getMaxIndex() const { return m_nMaxIndex; }
    MultiTableOffsetType getMultilangOffsetType() const { return m_eLayout; }
    int32_t getPinYinTableOffset() const { return m_nPinYinOffset; }

    // The table of a POI tree file that opens with a chunk header: no records.
    explicit CMapLangTable(MultiTableOffsetType layout) : m_eLayout(layout) {}

private:
    std::vector<MapMultiLang> m_records;
    std::vector<Root::CString> m_languages;
    MultiTableOffsetType m_eLayout;
    int32_t m_nOffset = kNone;
    int32_t m_nDefaultOffset = kNone;
    int32_t m_nMaxIndex = kNone;
    int32_t m_nPinYinOffset = kNone;
    uint32_t m_nRunningSize = 0;
};
