#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

namespace Root
{

void CDeletableBaseObjectSingletonBase::DeleteAll()
{
    std::vector<DeleteFunction> instances;
    {
        std::lock_guard<std::recursive_mutex> lock(GetCreationLock());
        instances.swap(ms_arrInstances());
    }
    for (DeleteFunction deleteInstance : instances)
        deleteInstance();
}

std::recursive_mutex& CDeletableBaseObjectSingletonBase::GetCreationLock()
{
    static std::recursive_mutex s_lock;
    return s_lock;
}

void CDeletableBaseObjectSingletonBase::Record(DeleteFunction deleteInstance)
{
    ms_arrInstances().push_back(deleteInstance);
}

std::vector<CDeletableBaseObjectSingletonBase::DeleteFunction>& CDeletableBaseObjectSingletonBase::ms_arrInstances()
{
    static std::vector<DeleteFunction> s_instances;
    return s_instances;
}

}  // namespace Root
