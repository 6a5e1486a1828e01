/*
 * Hands out numeric ids that serve as resource keys, each filed under a named group. A loader made
 * from a group name allocates its id on construction; when its holder is destroyed, ReleaseHolder
 * gives the id back if the loader is marked to release it. Releasing an id leaves its group in
 * place.
 */
#include "Renderer/Source/Resources/Common/CCommonManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
CCommonManager::CCommonManager() : CResourceManager(257, 32), m_setKeys(17, 10), m_setGroups(17, 10) {}

uint32_t CCommonManager::AllocateID(const Root::CString& group)
{
    // The 0 fills in for a group number not known yet, so the lookup relies on the name alone
    // deciding equality.
    const TCommonGroup* found = m_setGroups.Find(TCommonGroup{0, group});
    uint32_t groupId = 0;
    if (found != nullptr)
    {
        groupId = found->m_nGroupID;
    }
    else
    {
        groupId = ++m_nLastGroupID;
        m_setGroups[TCommonGroup{groupId, group}];
    }
    const uint32_t id = GetNextID();
    m_setKeys[TCommonKeyGroup{id, groupId}];
    m_nLastKeyID = id;
    return id;
}

uint32_t CCommonManager::GetNextID() const
{
    // Counts on from the last id given and skips those in use: after 7, with 8 still taken, the
    // result is 9.
    uint32_t candidate = m_nLastKeyID + 1;
    while (m_setKeys.Contains(TCommonKeyGroup{candidate, 0}))
    {
        ++candidate;
    }
    return candidate;
}

bool CCommonManager::ReleaseID(uint32_t id)
{
    // kNoID counts as released without touching the set.
    return id == kNoID || m_setKeys.Remove(TCommonKeyGroup{id, 0});
}

bool CCommonManager::GetGroupName(uint32_t id, Root::CString& name) const
{
    const TCommonKeyGroup* key = m_setKeys.Find(TCommonKeyGroup{id, 0});
    if (key == nullptr)
    {
        return false;
    }
    bool found = false;
    // The set is looked up by name, so finding a group by its number takes a walk over all
    // entries.
    m_setGroups.ForEach(
        [&](const TCommonGroup& group)
        {
            if (group.m_nGroupID == key->m_nGroupID)
            {
                name = group.m_strName;
                found = true;
            }
        });
    return found;
}

void CCommonManager::ReleaseHolder(CResourceHolder* holder)
{
    // Called from the holder's destructor, while the loader still exists. The cast gives null for
    // a missing loader or one of another class, and then no id is released.
    if (const auto* loader = dynamic_cast<const CCommonLoader*>(holder->GetLoader()); loader && loader->m_bReleaseID)
    {
        ReleaseID(loader->m_Key.m_nID);
    }
}

CCommonLoader::CCommonLoader(const Root::CString& group) : CResourceLoader(TCommonKey{CCommonManager::ref().AllocateID(group)})
{
}

// The id belongs to the caller: with the flag false, ReleaseHolder leaves it allocated when the
// holder goes.
CCommonLoader::CCommonLoader(uint32_t ownedId) : CResourceLoader(TCommonKey{ownedId}), m_bReleaseID(false) {}

Root::CString CCommonLoader::GetKeyStr() const
{
    Root::CString group;
    Root::CString text;
    // An id without a known group yields an empty text.
    if (CCommonManager::ref().GetGroupName(m_Key.m_nID, group))
    {
        text.Format("group: %s, key: %d", group, m_Key.m_nID);
    }
    return text;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CCommonManager, Library::CResourceManagers)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CCommonLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()
