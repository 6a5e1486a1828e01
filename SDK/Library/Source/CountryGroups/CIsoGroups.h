#pragma once

#include "Library/Source/Codes/CIso.h"

#include "Root/Source/String/CString.h"

#include <initializer_list>
#include <set>
#include <unordered_map>
#include <vector>

namespace Library
{
// Built-in groups of country and map codes ("EXTEUR", "NAMERICA", "AUSTRALIA", "WORLD" and 30 more), asked
// in both directions, and the region tests of a map's code built on them. Group names are exact and
// case-sensitive. The table never changes, so every operation may run on any thread.
//
//   Library::CIsoGroups::IsMapEurope(Library::CIso("rus"));          // true, through "EASTEUR"
//   Library::CIsoGroups::IsoToGroup(Library::CIso("nzl"));           // {"APAC", "AUSTRALIA", "WORLD"}
class CIsoGroups
{
public:
    CIsoGroups() = delete;

    using TIsoList = std::vector<CIso>;

    // The group's codes as listed; an empty list for a name that is no group.
    static const TIsoList& GetIsoList(const Root::CString& group);
    // Replaces the contents of groups by every group name, in no particular order.
    static void GetGroupsList(std::vector<Root::CString>& groups);
    // The names of the groups that list iso, in ascending byte order.
    static std::set<Root::CString> IsoToGroup(const CIso& iso);
    static bool IsGroup(const Root::CString& group);
    static bool IsPartOfGroup(const Root::CString& group, const CIso& iso);

    // In "NAMERICA" or "USA" (so Canada and its provinces, not Mexico or South America).
    static bool IsMapAmerica(const CIso& iso);
    // In "EXTEUR", "EASTEUR" or "WESTEUR".
    static bool IsMapEurope(const CIso& iso);
    // In "AUSTRALIA".
    static bool IsMapAustralia(const CIso& iso);

private:
    static bool IsInAnyGroup(const CIso& iso, std::initializer_list<const char*> groups);

    static const std::unordered_map<Root::CString, TIsoList> ms_groups;
};
}  // namespace Library
