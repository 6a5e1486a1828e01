#pragma once

#include <atomic>
#include <mutex>
#include <vector>

namespace Root
{

// Bookkeeping shared by the deletable singletons: the instances in order of creation, deleted together at
// engine shutdown (after the dispatcher has stopped).
class CDeletableBaseObjectSingletonBase
{
public:
    // Deletes every live instance in order of creation and forgets them; a later ref creates anew.
    static void DeleteAll();

protected:
    using DeleteFunction = void (*)();

    static std::recursive_mutex& GetCreationLock();
    static void Record(DeleteFunction deleteInstance);

private:
    static std::vector<DeleteFunction>& ms_arrInstances();
};

// A lazily created process-wide instance of T (a Root::CBaseObject) that the engine deletes at shutdown.
//
//   Library::COnlineMapManager& maps = Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
template <class T> class CDeletableBaseObjectSingleton : private CDeletableBaseObjectSingletonBase
{
public:
    static T& ref()
    {
        if (T* instance = ms_pInstance.load(std::memory_order_acquire))
            return *instance;
        // Recursive: a constructor may reach another singleton.
        std::lock_guard<std::recursive_mutex> lock(GetCreationLock());
        if (T* instance = ms_pInstance.load(std::memory_order_relaxed))
            return *instance;
        T* instance = new T();
        ms_pInstance.store(instance, std::memory_order_release);
        Record(&Delete);
        return *instance;
    }

private:
    static void Delete() { delete ms_pInstance.exchange(nullptr); }

    static inline std::atomic<T*> ms_pInstance{nullptr};
};

}  // namespace Root
