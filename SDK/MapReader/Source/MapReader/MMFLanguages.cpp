/*
 * Translates between three-letter language codes and one-byte ids, and groups the ids by writing
 * system. A constant array, indexed by id, serves the way from id to code; the constructor builds
 * a hash map from it for the way back.
 */
#include "MapReader/Source/MapReader/MMFLanguages.h"

#include <array>
#include <cctype>

namespace
{
// Ids 0 to 139 are the rows of CMMFLanguages; the language byte of name records also knows 140.
constexpr std::array<const char*, MapReader::kNameLanguageCount> kCodes = {
    "und", "ara", "bul", "scr", "cze", "dan", "dut", "eng", "fin", "fre",  //
    "ger", "gre", "heb", "hun", "chi", "ita", "nor", "pol", "por", "bra",  //
    "rum", "rus", "scc", "slo", "slv", "spa", "swe", "tur", "lav", "may",  //
    "ind", "thl", "tha", "alb", "cat", "bun", "bos", "bet", "bel", "rul",  //
    "roh", "baq", "glg", "val", "est", "ara", "scr", "gle", "gla", "lit",  //
    "mac", "mlt", "rum", "chl", "grc", "grl", "wel", "srd", "spx", "spy",  //
    "enc", "enu", "ptb", "spm", "spr", "frc", "bat", "bre", "cel", "ukl",  //
    "ukr", "bur", "fao", "fry", "gem", "ice", "khm", "lao", "lat", "ltz",  //
    "map", "mat", "mol", "myn", "oci", "paa", "roa", "scl", "sco", "scy",  //
    "sla", "smi", "vie", "wen", "but", "grt", "srb", "mne", "sct", "ena",  //
    "jpn", "idn", "cht", "kaz", "bex", "box", "bux", "crx", "czx", "esx",  //
    "grx", "hux", "kor", "kox", "lax", "lix", "max", "mlx", "mnx", "mox",  //
    "pox", "pyn", "rmx", "rst", "rux", "scx", "six", "slx", "srx", "the",  //
    "tux", "ukt", "ukx", "kur", "are", "hex", "kax", "vix", "sml", "smc",  //
    "hin",
};
// The code at 140 is reached through GetNameLanguageCode alone: GetLangID gives kUnknownId for
// "hin", and GetIDLang(140, false) is empty.
constexpr size_t kTableIds = 140;

// Writing systems numbered as the script numbers of multilingual tables; every other id is roman (1).
uint8_t KeyboardIdOf(uint8_t id)
{
    // The case labels are positions in kCodes, so moving a row there breaks this grouping.
    // Repeated codes need each of their ids listed, as 1 and 45 for "ara".
    switch (id)
    {
    case 2: case 21: case 38: case 50: case 70: case 96: case 103: case 139:
        return 2;  // cyrillic
    case 11: case 54:
        return 3;  // greek
    case 1: case 45: case 133:
        return 4;  // arabic
    case 12:
        return 5;  // hebrew
    case 32:
        return 6;  // thai
    case 100:
        return 7;  // japanese
    case 14: case 102:
        return 8;  // chinese
    default:
        return 1;
    }
}
}  // namespace

namespace MapReader
{
const char* GetNameLanguageCode(size_t index)
{
    return index < kCodes.size() ? kCodes[index] : nullptr;
}
}  // namespace MapReader

// kCodes is a compile-time constant and thus ready when this constructor runs. Static initialisers
// in other source files cannot count on the map being filled yet.
const CMMFLanguages CMMFLanguages::m_Langs;

CMMFLanguages::CMMFLanguages()
{
    m_codeToId.reserve(kTableIds);
    // Ids end at 139, so the cast loses nothing and no stored id equals kUnknownId.
    for (size_t id = 0; id < kTableIds; ++id)
        m_codeToId.emplace(kCodes[id], static_cast<uint8_t>(id));  // keeps the first id of a repeated code
}

uint8_t CMMFLanguages::GetLangID(const Root::CString& code) const
{
    std::string lower(code.GetBuffer());
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 0x7F may be. The map's keys are lower case, so
    // "ENG" finds 7.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto found = m_codeToId.find(lower);
    return found == m_codeToId.end() ? kUnknownId : found->second;
}

Root::CString CMMFLanguages::GetIDLang(uint8_t id, bool upper) const
{
    if (id >= kTableIds)
        return Root::CString();
    // Upper-casing works on this copy and leaves the shared table as it is.
    Root::CString code(kCodes[id]);
    if (upper)
        code.MakeUpper();
    return code;
}

uint8_t CMMFLanguages::GetIDKeyboardID(uint8_t id) const
{
    // The range check comes first because KeyboardIdOf would answer 1 for an id such as 200,
    // making it look like a known roman language.
    return id < kTableIds ? KeyboardIdOf(id) : 0;
}
