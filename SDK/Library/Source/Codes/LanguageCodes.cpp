#include "Library/Source/Codes/LanguageCodes.h"

#include "Library/Source/Codes/Internal/LanguageTableRows.h"

#include "Root/Source/String/CStringTokenizer.h"

#include <unordered_map>

namespace
{
using Library::CIso;
using Library::LanguageTableRows::TPair;
using TTagTable = std::unordered_map<Root::CString, CIso>;

// A key met again keeps its first value.
TTagTable BuildLangToIso()
{
    TTagTable table;
    for (const auto& row : Library::LanguageTableRows::LangToIso)
    {
        const CIso code(row.szCode);
        Root::CStringTokenizer tags(row.szTags, /*keepDelimiter=*/false, " ");
        while (tags.HasMoreTokens())
            table.emplace(tags.NextToken(), code);
    }
    return table;
}

TTagTable BuildLangFileToIso()
{
    TTagTable table;
    for (const TPair& row : Library::LanguageTableRows::LangFileToIso)
        table.emplace(row.szKey, CIso(row.szValue));
    return table;
}

std::unordered_map<CIso, Root::CString> BuildIsoToLang()
{
    std::unordered_map<CIso, Root::CString> table;
    for (const TPair& row : Library::LanguageTableRows::IsoToLang)
        table.emplace(CIso(row.szKey), row.szValue);
    return table;
}

CIso Find(const TTagTable& table, const Root::CString& key)
{
    const auto it = table.find(key);
    return it == table.end() ? CIso() : it->second;
}
}  // namespace

CIso ConvertLanguageTagStringToIso(const Root::CString& tag)
{
    static const TTagTable LANG_TO_ISO_TABLE = BuildLangToIso();
    static const TTagTable LANG_FILE_TO_ISO = BuildLangFileToIso();

    Root::CString upper = tag;
    upper.MakeUpper();
    CIso iso = Find(LANG_TO_ISO_TABLE, upper);
    if (iso.IsEmpty())
        iso = Find(LANG_FILE_TO_ISO, tag);
    if (iso.IsEmpty())
    {
        // The primary subtag holds no "-", so this recurses once at most.
        const auto dash = tag.Find(U'-');
        if (dash != tag.end())
            iso = ConvertLanguageTagStringToIso(tag.Left(dash));
    }
    return iso;
}

Root::CString ConvertIsoToLanguageTagString(const CIso& iso)
{
    static const std::unordered_map<CIso, Root::CString> ISO_TO_LANG_TABLE = BuildIsoToLang();

    // Codes are kept in lower case and the table's keys are built the same way, so the lookup needs no
    // upper-cased copy of the code.
    const auto it = ISO_TO_LANG_TABLE.find(iso);
    return it == ISO_TO_LANG_TABLE.end() ? Root::CString() : it->second;
}

namespace Library::IsoUtils
{
CIso ConvertLanguageTagToIso(const CLangTag& tag)
{
    return ConvertLanguageTagStringToIso(tag);
}

CLangTag ConvertIsoToLanguageTag(const CIso& iso)
{
    return CLangTag(ConvertIsoToLanguageTagString(iso));
}
}  // namespace Library::IsoUtils
