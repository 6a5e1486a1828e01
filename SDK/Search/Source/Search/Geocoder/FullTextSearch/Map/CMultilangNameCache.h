#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/INameCache.h"

#include <cstdint>
#include <vector>

namespace Search
{
class CSearchBundle;
class CSearchPack;

// One variant of a multilingual name table: the name's position in the names section and its language index.
struct MultilangNameEntry
{
    uint32_t m_name = 0xFFFFFFFF;
    uint8_t m_language = 0;
};

// The variants of the table at reference: the multilang section holds u32 E, then E variants of 5 bytes (u32
// name position, u8 language index). Empty for a single-name reference, without a reader, and for a table that
// does not fit its section.
std::vector<MultilangNameEntry> GetMultilangNameEntries(CSearchBundle& bundle, uint32_t reference);

// The name reader of one pack. Its language table, the start of the multilang section (u32 C languages, u8 D of
// them the map's defaults, C u32 positions of their codes in the names section), is loaded when it is built.
//
//   CMultilangNameCache names(pack);
//   Root::CString street = names.getName(record.nameReference, names.getLanguageIndex(Library::CIso("fre")));
class CMultilangNameCache final : public INameCache
{
public:
    // Throws pack_error for a language table that does not fit its section, counts more than 255 languages or
    // more defaults than languages, or names a code that cannot be read or is no three-letter code. An empty
    // multilang section is an empty table.
    explicit CMultilangNameCache(CSearchPack& pack);

    Root::CString getName(uint32_t offset) override;
    Root::CString getName(uint32_t reference, uint8_t languageIndex) override;
    Root::CString getName(uint32_t reference, const Library::CIso& language) override;
    Root::CString getName(uint32_t reference, uint8_t languageIndex, LanguageUtils::KeyboardId keyboardId) override;
    uint32_t getMultilangNameOffset(uint32_t reference, uint8_t variantIndex) override;
    uint8_t getLanguageIndex(const Library::CIso& language) const override;
    LanguageUtils::KeyboardId GetKeyboardId(uint8_t languageIndex) const override;
    Library::CIso getLanguageIso(uint8_t languageIndex) const override;
    uint8_t getDefaultLangCount() const override { return m_nDefaultLanguages; }
    uint32_t getLangCount() const override { return static_cast<uint32_t>(m_languages.size()); }

private:
    struct MultilangTableEntry
    {
        Library::CIso m_language;
        LanguageUtils::KeyboardId m_keyboard = LanguageUtils::kUnknownKeyboard;
    };

    CSearchBundle& m_bundle;
    std::vector<MultilangTableEntry> m_languages;
    uint8_t m_nDefaultLanguages = 0;
};
}  // namespace Search
