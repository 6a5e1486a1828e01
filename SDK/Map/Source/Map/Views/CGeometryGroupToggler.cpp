/*
 * Keeps one table from layer kind to class, read by key one way and by a scan the other.
 */
#include "Map/Source/Map/Views/CGeometryGroupToggler.h"

namespace Map
{
namespace
{
std::unordered_map<EGeometryGroup, const Root::CClassInfo*>& GroupInfoMap()
{
    // Built on the first call, so a Register running during another file's static initialisation
    // still finds a constructed map.
    static std::unordered_map<EGeometryGroup, const Root::CClassInfo*> s_map;
    return s_map;
}
}  // namespace

void CGeometryGroupToggler::Register(EGeometryGroup group, const Root::CClassInfo* classInfo)
{
    GroupInfoMap().emplace(group, classInfo);
}

const Root::CClassInfo* CGeometryGroupToggler::GetGroupClassInfo(EGeometryGroup group)
{
    const auto found = GroupInfoMap().find(group);
    return found != GroupInfoMap().end() ? found->second : nullptr;
}

EGeometryGroup CGeometryGroupToggler::GetGroupByClassInfo(const Root::CClassInfo* classInfo)
{
    // Compares pointers, so a derived class does not match its base.
    for (const auto& [group, info] : GroupInfoMap())
        if (info == classInfo)
            return group;
    return static_cast<EGeometryGroup>(0);
}
}  // namespace Map
