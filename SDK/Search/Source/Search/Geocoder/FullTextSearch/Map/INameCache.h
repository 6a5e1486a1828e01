#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/LanguageUtils.h"

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Search
{
// The names of a map's index entries by language. A name reference (an entry's name field) with bit 31 set is
// one name; without it, a multilingual table of variants. Language indexes are places in the map's language
// table, 255 for none.
class INameCache
{
public:
    virtual ~INameCache() = default;

    // The name stored at that position of the names section; empty for 0xFFFFFFFF or what cannot be read.
    virtual Root::CString getName(uint32_t offset) = 0;
    // The variant of that language, else (logged) the first.
    virtual Root::CString getName(uint32_t reference, uint8_t languageIndex) = 0;
    virtual Root::CString getName(uint32_t reference, const Library::CIso& language) = 0;
    // The variant of that language, else the first variant typed with that keyboard when it is of a default
    // language, else the first variant.
    virtual Root::CString getName(uint32_t reference, uint8_t languageIndex, LanguageUtils::KeyboardId keyboardId) = 0;
    // The name position of the variant at that place of the table (the first one past its end).
    virtual uint32_t getMultilangNameOffset(uint32_t reference, uint8_t variantIndex) = 0;
    virtual uint8_t getLanguageIndex(const Library::CIso& language) const = 0;
    virtual LanguageUtils::KeyboardId GetKeyboardId(uint8_t languageIndex) const = 0;
    virtual Library::CIso getLanguageIso(uint8_t languageIndex) const = 0;
    virtual uint8_t getDefaultLangCount() const = 0;
    virtual uint32_t getLangCount() const = 0;
};
}  // namespace Search
