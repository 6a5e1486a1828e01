#pragma once

#include "Root/Source/String/CString.h"

#include <list>
#include <memory>
#include <unordered_map>

namespace Library
{
// One "key=value" line of an INI file, both texts exactly as written.
class CIniFileKey
{
public:
    CIniFileKey(const Root::CString& key, const Root::CString& text) : name(key), value(text) {}

    // The key's line: name "=" value CR LF.
    Root::CString GetStr() const;
    void GetStr(Root::CString& out) const;

    Root::CString name;
    Root::CString value;
};

// A named section of an INI file: its keys in the order in which they first appeared, found by name without
// regard to case. Positions stay valid until their own key is removed.
//
//   Library::CIniFileSection section("Voice");
//   section.SetValue("Name", "Anna");
//   section.GetValue("name");  // "Anna"
class CIniFileSection
{
public:
    using KeyList = std::list<std::unique_ptr<CIniFileKey>>;
    using Position = KeyList::const_iterator;

    explicit CIniFileSection(const Root::CString& sectionName) : name(sectionName) {}
    CIniFileSection(const CIniFileSection&) = delete;
    CIniFileSection& operator=(const CIniFileSection&) = delete;

    // end() for an empty key, and when the key exists and overwrite is not set (nothing changes then). An
    // existing key keeps its place and takes the new written form and value.
    Position AddKey(const Root::CString& key, const Root::CString& value, bool overwrite);
    Position SetValue(const Root::CString& key, const Root::CString& value) { return AddKey(key, value, true); }
    Position LookUpKey(const Root::CString& key) const;
    // The position that followed the removed key; end() when there is no such key.
    Position DeleteKey(const Root::CString& key);
    bool DeleteAllKey();

    // Empty text when the key is missing.
    Root::CString GetValue(const Root::CString& key) const;
    // False, leaving out alone, when the key is missing.
    bool GetValue(Root::CString& out, const Root::CString& key) const;
    bool GetValue(Root::CString& out, const Position& position) const;
    // Empty texts at end().
    Root::CString GetKey(const Position& position) const;
    Root::CString GetValue(const Position& position) const;
    Root::CString GetStrKey(const Position& position) const;
    Root::CString GetStrKey(const Root::CString& key) const;

    size_t GetSize() const { return m_keys.size(); }
    Position begin() const { return m_keys.cbegin(); }
    Position end() const { return m_keys.cend(); }

    // The section's header line: "[" name "]" CR LF.
    Root::CString GetStr() const;

    Root::CString name;

private:
    static Root::CString IndexOf(const Root::CString& key);

    KeyList m_keys;
    // Lower-cased key name to its place in m_keys.
    std::unordered_map<Root::CString, Position> m_index;
};
}  // namespace Library
