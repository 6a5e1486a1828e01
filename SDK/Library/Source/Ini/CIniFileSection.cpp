/*
 * Keeps a section's keys in a list, which preserves their order, and beside it an index from
 * lower-cased name to list position, which makes lookups quick. Each change must update both,
 * since an index entry left behind would point at a destroyed list node. Lookups by name go
 * through LookUpKey, and its result feeds the getters that take a position.
 */
#include "Library/Source/Ini/CIniFileSection.h"

namespace Library
{
Root::CString CIniFileKey::GetStr() const
{
    Root::CString line;
    GetStr(line);
    return line;
}

void CIniFileKey::GetStr(Root::CString& out) const
{
    out = name;
    out += "=";
    out += value;
    out += "\r\n";
}

Root::CString CIniFileSection::IndexOf(const Root::CString& key)
{
    Root::CString lower = key;
    lower.MakeLower();
    return lower;
}

CIniFileSection::Position CIniFileSection::AddKey(const Root::CString& key, const Root::CString& value, bool overwrite)
{
    if (key.IsEmpty())
        return end();
    const Root::CString lower = IndexOf(key);
    const auto found = m_index.find(lower);
    if (found == m_index.end())
    {
        m_keys.push_back(std::make_unique<CIniFileKey>(key, value));
        const Position added = std::prev(m_keys.cend());
        // List iterators survive later insertions and the removal of other keys, so the index can
        // store them.
        m_index.emplace(lower, added);
        return added;
    }
    if (!overwrite)
        return end();
    // The position is a const iterator, but that protects only the unique_ptr; the key it points
    // to can still be changed in place.
    CIniFileKey& existing = **found->second;
    existing.name = key;
    existing.value = value;
    return found->second;
}

CIniFileSection::Position CIniFileSection::LookUpKey(const Root::CString& key) const
{
    if (key.IsEmpty())
        return end();
    const auto found = m_index.find(IndexOf(key));
    return found == m_index.end() ? end() : found->second;
}

CIniFileSection::Position CIniFileSection::DeleteKey(const Root::CString& key)
{
    const Position position = LookUpKey(key);
    if (position == end())
        return end();
    // The index entry goes first: key may refer to the name inside the very entry that the list
    // erase destroys.
    m_index.erase(IndexOf(key));
    return m_keys.erase(position);
}

bool CIniFileSection::DeleteAllKey()
{
    m_index.clear();
    m_keys.clear();
    return true;
}

Root::CString CIniFileSection::GetValue(const Root::CString& key) const
{
    return GetValue(LookUpKey(key));
}

bool CIniFileSection::GetValue(Root::CString& out, const Root::CString& key) const
{
    return GetValue(out, LookUpKey(key));
}

bool CIniFileSection::GetValue(Root::CString& out, const Position& position) const
{
    if (position == end())
        return false;
    out = (*position)->value;
    return true;
}

Root::CString CIniFileSection::GetKey(const Position& position) const
{
    return position == end() ? Root::CString() : (*position)->name;
}

Root::CString CIniFileSection::GetValue(const Position& position) const
{
    return position == end() ? Root::CString() : (*position)->value;
}

Root::CString CIniFileSection::GetStrKey(const Position& position) const
{
    return position == end() ? Root::CString() : (*position)->GetStr();
}

Root::CString CIniFileSection::GetStrKey(const Root::CString& key) const
{
    return GetStrKey(LookUpKey(key));
}

Root::CString CIniFileSection::GetStr() const
{
    // "Voice" gives "[Voice]" and a line end, the form CIniFile::ParseText reads back.
    return Root::CString("[") + name + "]\r\n";
}
}  // namespace Library
