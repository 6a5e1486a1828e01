/*
 * Answers which country codes a named group holds and which groups hold a code. The table from
 * group name to codes is built once during static initialisation, and IsoToGroup inverts it into
 * an index on its first call. The map checks go through that index, while the other queries read
 * the table directly.
 */
#include "Library/Source/CountryGroups/CIsoGroups.h"

#include "Library/Source/Codes/IsoList.h"
#include "Library/Source/CountryGroups/Internal/CountryGroupRows.h"

#include <algorithm>

namespace Library
{
namespace
{
std::unordered_map<Root::CString, CIsoGroups::TIsoList> BuildGroups()
{
    std::unordered_map<Root::CString, CIsoGroups::TIsoList> groups;
    // emplace keeps the first row when a name occurs twice.
    for (const auto& row : CountryGroupRows::Groups)
        groups.emplace(row.szName, ParseIsoList(row.szCodes));
    return groups;
}
}  // namespace

// Static initialisers in other source files must not query the groups, as this table may not be
// built yet.
const std::unordered_map<Root::CString, CIsoGroups::TIsoList> CIsoGroups::ms_groups = BuildGroups();

const CIsoGroups::TIsoList& CIsoGroups::GetIsoList(const Root::CString& group)
{
    // Static, so the reference returned for an unknown group stays valid.
    static const TIsoList empty;
    const auto it = ms_groups.find(group);
    return it == ms_groups.end() ? empty : it->second;
}

void CIsoGroups::GetGroupsList(std::vector<Root::CString>& groups)
{
    groups.clear();
    // The names come in the hash table's order, which is unspecified.
    for (const auto& [name, list] : ms_groups)
        groups.push_back(name);
}

std::set<Root::CString> CIsoGroups::IsoToGroup(const CIso& iso)
{
    // Groups A {X, Y} and B {Y} give X {A} and Y {A, B}. A code in no group has no entry and
    // yields an empty set.
    static const std::unordered_map<CIso, std::set<Root::CString>> index = []
    {
        std::unordered_map<CIso, std::set<Root::CString>> groupsOfCode;
        for (const auto& [name, list] : ms_groups)
            for (const CIso& code : list)
                groupsOfCode[code].insert(name);
        return groupsOfCode;
    }();
    const auto it = index.find(iso);
    return it == index.end() ? std::set<Root::CString>() : it->second;
}

bool CIsoGroups::IsGroup(const Root::CString& group)
{
    return ms_groups.contains(group);
}

bool CIsoGroups::IsPartOfGroup(const Root::CString& group, const CIso& iso)
{
    const auto it = ms_groups.find(group);
    // An unknown group gives false, the same as a code that is not listed.
    return it != ms_groups.end() && std::find(it->second.begin(), it->second.end(), iso) != it->second.end();
}

bool CIsoGroups::IsMapAmerica(const CIso& iso)
{
    return IsInAnyGroup(iso, {"NAMERICA", "USA"});
}

bool CIsoGroups::IsMapEurope(const CIso& iso)
{
    return IsInAnyGroup(iso, {"EXTEUR", "EASTEUR", "WESTEUR"});
}

bool CIsoGroups::IsMapAustralia(const CIso& iso)
{
    return IsInAnyGroup(iso, {"AUSTRALIA"});
}

bool CIsoGroups::IsInAnyGroup(const CIso& iso, std::initializer_list<const char*> groups)
{
    const std::set<Root::CString> groupsOfIso = IsoToGroup(iso);
    // A name absent from the table simply never matches.
    return std::any_of(groups.begin(), groups.end(), [&](const char* group) { return groupsOfIso.contains(group); });
}
}  // namespace Library
