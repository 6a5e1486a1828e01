/*
 * Answers yes or no about one holder from its recorded state. The resource is read with
 * GetResource and not Access, so asking neither loads it nor renews its time stamp.
 */
#include "Renderer/Source/Resources/HolderQueries.h"

#include "Renderer/Source/Resources/CResourceLoader.h"
#include "Renderer/Source/Resources/CResourceManagers.h"
#include "Root/Source/Base/CClassInfo.h"

namespace Library
{
bool CQueryMemTarget::operator()(const CResourceHolder* holder) const
{
    return holder->GetBookedSizes().m_nSizes[m_eTarget] > 0;
}

bool CQueryOld::operator()(const CResourceHolder* holder) const
{
    // The unsigned difference holds across a counter wrap: now 5 and stamp 0xFFFFFFFB give an age
    // of 10.
    return m_nNow - holder->GetTimeStamp() >= m_nAge;
}

bool CQueryNonReferenced::operator()(const CResourceHolder* holder) const
{
    // The one remaining reference is the manager's map entry; any handle elsewhere makes the count
    // 2 or more.
    return holder->GetTimeStamp() < m_nThreshold && holder->GetType() == CResourceHolder::HtLoader &&
           holder->GetManager() != nullptr && holder->GetManager()->GetHolderRefCount(holder->GetPosition()) == 1;
}

bool CQueryHolderType::operator()(const CResourceHolder* holder) const
{
    return holder->GetType() == m_eType;
}

bool CQueryAllocatedResourceType::operator()(const CResourceHolder* holder) const
{
    return holder->GetResource() != nullptr && holder->GetType() == m_eType;
}

bool CQueryResourceClass::operator()(const CResourceHolder* holder) const
{
    // Comparing pointers rejects derived classes, unlike the loader query below.
    return holder->GetResource() != nullptr && holder->GetResource()->GetClassInfo() == m_pInfo;
}

bool CQueryLoaderClass::operator()(const CResourceHolder* holder) const
{
    return holder->GetLoader() != nullptr && holder->GetLoader()->GetClassInfo()->IsDerivedFrom(m_pInfo);
}
}  // namespace Library
