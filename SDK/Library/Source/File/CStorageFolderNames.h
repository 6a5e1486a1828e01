#pragma once

#include "Root/Source/String/CFilePath.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Library
{
// The names in one folder as every lookup of a file in it could find them: the folder under each storage root
// (override, writable, bundle) and under the application's override folder, listed once. A caller asking about
// many names of one folder then asks the system only about the names the listing cannot answer for, where each
// lookup would ask it once per root.
//
//   const CStorageFolderNames names("maps/deu.x.2018.06");
//   if (names.Find("deu.nam") == CStorageFolderNames::EListed::Unknown) ... CFile::Exists(...)
class CStorageFolderNames
{
public:
    enum class EListed
    {
        Absent,   // no root holds an entry of that name
        Present,  // a root holds one that is no link, so a lookup finds it
        Unknown,  // a link, which may lead nowhere, or a listing failed part way: ask the system
    };

    using TEntry = std::pair<std::string, EListed>;

    explicit CStorageFolderNames(const Root::CFilePath& folder);

    EListed Find(std::string_view name) const;
    // Whether the listing holds the folder's override below the application's root too, which the look-ups of the
    // storage roots alone (CLowIO::LowFileExists) do not see.
    bool HasAppOverride() const { return m_bAppOverride; }
    // The entries whose names begin with prefix, in the order of their names.
    std::span<const TEntry> StartingWith(std::string_view prefix) const;
    // What Find answers of a name that no entry has.
    EListed Unlisted() const { return m_bComplete ? EListed::Absent : EListed::Unknown; }

private:
    void ListInEveryRoot(const Root::CFilePath& folder);
    void List(const std::string& folder);
    // Adds the entries of the open folder; false when reading them failed part way.
    bool AddEntries(int descriptor);

    // Sorted by name, one entry a name once every root is listed: a folder of a map holds a few dozen names, which
    // a binary search finds without hashing the part of the path asked about.
    std::vector<TEntry> m_names;
    bool m_bComplete = true;
    bool m_bAppOverride = false;
};
}  // namespace Library
