#pragma once

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace MapReader
{
// The language codes of map data by the language byte of a name record: 141 codes, three lower-case letters.
inline constexpr size_t kNameLanguageCount = 141;
// Null for an index of kNameLanguageCount or more.
const char* GetNameLanguageCode(size_t index);
}  // namespace MapReader

// The process-wide table between the three-letter language codes of multilingual tables and the one-byte
// language ids of map data (ids 0 to 139), with the keyboard id (writing system) of each language. Filled once
// during static initialisation; read without locks afterwards.
//
//   uint8_t id = CMMFLanguages::m_Langs.GetLangID("ENG");        // 7
//   Root::CString code = CMMFLanguages::m_Langs.GetIDLang(7, true); // "ENG"
class CMMFLanguages
{
public:
    static const CMMFLanguages m_Langs;

    static constexpr uint8_t kUnknownId = 255;

    // Case-insensitive; kUnknownId for a code not in the table. A code that repeats an earlier one gives the
    // earlier id ("ara" is 1, never 45).
    uint8_t GetLangID(const Root::CString& code) const;
    // Lower case, or upper case with upper; empty for an id not in the table.
    Root::CString GetIDLang(uint8_t id, bool upper) const;
    // 0 for an id not in the table.
    uint8_t GetIDKeyboardID(uint8_t id) const;

private:
    CMMFLanguages();

    std::unordered_map<std::string, uint8_t> m_codeToId;
};
