#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/CResourceLoader.h"

#include "Library/Source/Threading/ITask.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Library
{
template <class KEY, class RESOURCE> class CResourceManager;

namespace Details
{
// A finished background load, tagged with the generation of pending loads it was queued in.
template <class KEY> struct CResourceTaskResult
{
    KEY m_Key;
    std::shared_ptr<CResourceLoaderBase> m_pLoader;
    std::unique_ptr<CResource> m_pResource;
    uint32_t m_nGeneration = 0;
};

// One background load of a resource manager: runs the loader on a worker and hands the result to the manager,
// which keeps it until Sync. The task owns the loader with its holder, and tells the manager when it is gone (run
// or dropped by its pool), so that the manager outlives it.
template <class KEY, class RESOURCE> class CResourceTask : public ITask
{
public:
    using Manager = CResourceManager<KEY, RESOURCE>;

    CResourceTask(Manager* manager, const KEY& key, std::shared_ptr<CResourceLoaderBase> loader, uint32_t generation)
        : m_pManager(manager), m_Result{key, std::move(loader), nullptr, generation}
    {
        m_pManager->TaskStarted();
    }
    ~CResourceTask() override { m_pManager->TaskEnded(); }

    void Execute() override
    {
        try
        {
            m_Result.m_pResource.reset(m_Result.m_pLoader->Load());
        }
        catch (const std::exception&)
        {
            m_Result.m_pResource.reset();  // a failed load leaves the holder unloaded, as a null result does
        }
        m_pManager->TaskFinished(std::move(m_Result));
    }
    const char* GetTag() const override { return __PRETTY_FUNCTION__; }
    unsigned long GetId() const override { return 0; }

private:
    Manager* m_pManager;
    CResourceTaskResult<KEY> m_Result;
};
}  // namespace Details
}  // namespace Library
