/*
 * Turns the stored texts into typed values. The getters share a few lookups: FindSection leaves
 * the current section alone, FindCurrentSection replaces it, and FindValue fetches the key's text
 * from whichever section was found. Small converters then do the parsing. The Modify getters for
 * single values report failure and write the output only after a successful conversion, whereas
 * the number lists are written item by item into the caller's array.
 */
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Ini/CIniFile.h"

#include "Root/Source/String/CStringConversion.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Library
{
namespace
{
using Root::CStringConversion;

bool IsAnyOf(const Root::CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text.CompareNoCase(word) == 0)
            return true;
    return false;
}

bool BoolOr(const Root::CString& text, bool defaultValue)
{
    if (IsAnyOf(text, {"true", "yes", "1"}))
        return true;
    if (IsAnyOf(text, {"false", "no", "0"}))
        return false;
    // An empty text matches neither list, which is how a missing key ends up with the default.
    return defaultValue;
}

// The items of a comma list, trimmed; none for an empty text.
std::vector<Root::CString> SplitList(const Root::CString& text)
{
    std::vector<Root::CString> items;
    Root::CStringTokenizer tokens(text, /*keepDelimiter=*/false, ",");
    while (tokens.HasMoreTokens())
    {
        items.push_back(tokens.NextToken());
        items.back().Trim();
    }
    return items;
}

// Converts and stores one item at a time. With capacity 2, "1,2,3" stores 1 and 2 and returns
// false at the third item. The number of items stored is not reported, so a short list returns
// true and leaves the rest of the array as it was; callers should fill it beforehand.
template <class T, class Convert> bool ReadNumberList(const Root::CString& text, T* out, int capacity, Convert convert)
{
    int count = 0;
    for (const Root::CString& item : SplitList(text))
    {
        bool ok = false;
        const T value = convert(item, &ok);
        if (!ok || count >= capacity)
            return false;
        out[count++] = value;
    }
    return true;
}

// Stores the converted text only when the conversion worked.
template <class T> bool Assign(T& out, const Root::CString& text, T (*convert)(const Root::CString&, bool*))
{
    bool ok = false;
    const T value = convert(text, &ok);
    if (ok)
        out = value;
    return ok;
}

// Degrees to 1e-5 degree units, truncated toward zero; false when the result leaves the 32-bit range.
bool ToUnits(const Root::CString& degrees, int32_t& units)
{
    bool ok = false;
    const double scaled = CStringConversion::ToDouble(degrees, &ok) * 100000.0;
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // rejected as well. The check must precede the cast, because converting an out-of-range double
    // to int32_t is undefined. "-0.5" scales to -50000 and passes.
    if (!ok || !(std::fabs(scaled) < 2147483648.0))
        return false;
    units = static_cast<int32_t>(scaled);
    return true;
}
}  // namespace

const CIniFileSection* CIniFile::FindSection(const Root::CString& section) const
{
    const SectionPosition position = LookUpSection(section);
    return position == end() ? nullptr : position->second.get();
}

const CIniFileSection* CIniFile::FindCurrentSection(const Root::CString& section)
{
    const SectionPosition position = LookUpSection(section);
    // A failed lookup clears the current section, so a following GetValue(key) gives empty text
    // instead of reading from an earlier section. The shared pointer keeps the section alive for
    // as long as it is current.
    m_pCurrentSection = position == end() ? nullptr : position->second;
    return m_pCurrentSection.get();
}

bool CIniFile::FindValue(const CIniFileSection* section, const Root::CString& key, Root::CString& value)
{
    return section && section->GetValue(value, key);
}

bool CIniFile::FindCurrentValue(const Root::CString& section, const Root::CString& key, Root::CString& value)
{
    return FindValue(FindCurrentSection(section), key, value);
}

Root::CString CIniFile::GetValue(const Root::CString& section, const Root::CString& key) const
{
    Root::CString value;
    // The result can be ignored: FindValue leaves value empty when the section or key is missing.
    FindValue(FindSection(section), key, value);
    return value;
}

Root::CString CIniFile::GetValue(const Root::CString& key) const
{
    Root::CString value;
    FindValue(m_pCurrentSection.get(), key, value);
    return value;
}

Root::CString CIniFile::GetValue(const SectionPosition& section, const Root::CString& key) const
{
    Root::CString value;
    FindValue(section == end() ? nullptr : section->second.get(), key, value);
    return value;
}

bool CIniFile::GetValueBool(const Root::CString& section, const Root::CString& key, bool defaultValue)
{
    Root::CString value;
    FindCurrentValue(section, key, value);
    return BoolOr(value, defaultValue);
}

bool CIniFile::GetValueBool(const SectionPosition& section, const Root::CString& key, bool defaultValue) const
{
    return BoolOr(GetValue(section, key), defaultValue);
}

void CIniFile::GetValueTo(Root::CString& out, const Root::CString& section, const Root::CString& key) const
{
    const Root::CString value = GetValue(section, key);
    if (!value.IsEmpty())
        out = value;
}

void CIniFile::GetValueTo(double& out, const Root::CString& section, const Root::CString& key) const
{
    const Root::CString value = GetValue(section, key);
    if (!value.IsEmpty())
        out = CStringConversion::ToDouble(value);
}

void CIniFile::GetValueTo(int& out, const Root::CString& section, const Root::CString& key) const
{
    const Root::CString value = GetValue(section, key);
    if (value.IsEmpty())
        return;
    const bool on = IsAnyOf(value, {"true", "yes"}) || value.FindNoCase("enable") != value.end();
    const bool off = IsAnyOf(value, {"false", "no"}) || value.FindNoCase("disable") != value.end();
    // The off words win when both kinds occur: "enable or disable" gives 0. Without such a word
    // the text is read as a number, so "12" gives 12.
    out = off ? 0 : on ? 1 : CStringConversion::ToInt(value);
}

bool CIniFile::ModifyValueString(Root::CString& out, const Root::CString& section, const Root::CString& key)
{
    // out is handed straight to the lookup, so a key with an empty value empties it, unlike
    // GetValueTo, which keeps the old text.
    return FindCurrentValue(section, key, out);
}

bool CIniFile::ModifyValueInt(int& out, const Root::CString& section, const Root::CString& key)
{
    Root::CString value;
    // The section becomes current even when the key is missing or its text does not convert.
    return FindCurrentValue(section, key, value) && Assign(out, value, &CStringConversion::ToInt);
}

bool CIniFile::ModifyValueChar(unsigned char& out, const Root::CString& section, const Root::CString& key)
{
    int number = 0;
    if (!ModifyValueInt(number, section, key))
        return false;
    // 300 becomes 44 and -1 becomes 255; numbers outside 0 to 255 wrap and are not refused.
    out = static_cast<unsigned char>(number & 0xFF);
    return true;
}

bool CIniFile::ModifyValueBool(bool& out, const Root::CString& section, const Root::CString& key)
{
    Root::CString value;
    // ToBool decides which words count here, not the lists in BoolOr.
    return FindCurrentValue(section, key, value) && Assign(out, value, &CStringConversion::ToBool);
}

bool CIniFile::ModifyValueDouble(double& out, const Root::CString& section, const Root::CString& key)
{
    Root::CString value;
    return FindCurrentValue(section, key, value) && Assign(out, value, &CStringConversion::ToDouble);
}

bool CIniFile::ModifyValueLONGLONG(LONGPOSITION& out, const Root::CString& section, const Root::CString& key)
{
    Root::CString value;
    if (!FindCurrentValue(section, key, value))
        return false;
    Root::CStringTokenizer tokens(value, /*keepDelimiter=*/false, ",");
    // Tokens past the second are ignored, and a missing one is passed on as empty text.
    const Root::CString longitude = tokens.HasMoreTokens() ? tokens.NextToken() : Root::CString();
    const Root::CString latitude = tokens.HasMoreTokens() ? tokens.NextToken() : Root::CString();
    LONGPOSITION position;
    // Both parts go into a local position first, so out never holds a new longitude beside an old
    // latitude. "13.5,52.25" gives lX 1350000 and lY 5225000.
    if (!ToUnits(longitude, position.lX) || !ToUnits(latitude, position.lY) || !position.IsValidGeo())
        return false;
    out = position;
    return true;
}

bool CIniFile::ModifyValueArrayInt(int* out, int capacity, const Root::CString& section, const Root::CString& key)
{
    Root::CString value;
    if (!FindCurrentValue(section, key, value))
        return false;
    return ReadNumberList(value, out, capacity,
                          [](const Root::CString& item, bool* ok) { return CStringConversion::ToInt(item, ok); });
}

bool CIniFile::ModifyValueArrayFloat(float* out, int capacity, const Root::CString& section, const Root::CString& key)
{
    Root::CString value;
    if (!FindCurrentValue(section, key, value))
        return false;
    // Items are parsed as double and then narrowed, so digits beyond float precision are lost.
    return ReadNumberList(value, out, capacity,
                          [](const Root::CString& item, bool* ok)
                          { return static_cast<float>(CStringConversion::ToDouble(item, ok)); });
}

bool CIniFile::GetValueArrayString(std::vector<Root::CString>& out, const Root::CString& section,
                                   const Root::CString& key)
{
    out.clear();
    Root::CString value;
    if (!FindCurrentValue(section, key, value))
        return false;
    // A key that is present but empty gives true with an empty list; false means the section or
    // key is missing.
    out = SplitList(value);
    return true;
}

bool CIniFile::ModifyValueIndexedStringArray(std::vector<Root::CString>& out, const Root::CString& section,
                                             int maxIndex)
{
    if (maxIndex < 0)
        return false;
    const CIniFileSection* found = FindCurrentSection(section);
    if (!found)
        return false;
    std::vector<Root::CString> words;
    // The 64-bit counter lets the loop end even when maxIndex is the largest int, where an int
    // counter would overflow. Gaps in the numbering are skipped: with "0=a b ;c d" and "2=e", a
    // maxIndex of 2 gives a, b, e.
    for (int64_t index = 0; index <= maxIndex; ++index)
    {
        Root::CString value;
        if (!found->GetValue(value, CStringConversion::ToString(index)))
            continue;
        Root::CStringTokenizer tokens(value, /*keepDelimiter=*/false, " \t");
        while (tokens.HasMoreTokens())
        {
            const Root::CString word = tokens.NextToken();
            // Ends this value only; the next index is still read. A ';' inside a word, as in
            // "b;c", does not count.
            if (word.StartsWith(";"))
                break;
            if (!word.IsEmpty())
                words.push_back(word);
        }
    }
    if (words.empty())
        return false;
    // Words are gathered in a local list, so out is replaced only once at least one word was
    // found.
    out = std::move(words);
    return true;
}
}  // namespace Library
