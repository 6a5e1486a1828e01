#pragma once

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/CResourceLoader.h"

#include "Support/Threads/CGate.h"

#include <atomic>
#include <memory>

// Resources of stated sizes and their loaders, which count what happens to them.
namespace RendererTest
{
class CSizedResource : public Library::CResource
{
    DECLARE_CLASS(RendererTest::CSizedResource)

public:
    CSizedResource() = default;
    CSizedResource(int32_t memory, int32_t video) : m_nMemory(memory), m_nVideo(video) {}

    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? m_nMemory : m_nVideo; }
    // Grows or shrinks and has the manager book it.
    void Resize(int32_t memory, int32_t video);

    int32_t m_nMemory = 0;
    int32_t m_nVideo = 0;
};

class CDerivedSizedResource : public CSizedResource
{
    DECLARE_CLASS(RendererTest::CDerivedSizedResource)
};

// What the loaders of one test saw.
struct CLoaderLog
{
    std::atomic<int> m_nLoads{0};
    std::atomic<int> m_nRedundant{0};
    std::atomic<int> m_nDestroyed{0};
};

// Makes a CSizedResource of its sizes, or nothing while failing; with a gate, each load waits until it opens.
class CSizedLoader : public Library::CResourceLoader<int>
{
    DECLARE_CLASS(RendererTest::CSizedLoader)

public:
    CSizedLoader() = default;
    CSizedLoader(int key, int32_t memory, int32_t video, std::shared_ptr<CLoaderLog> log = nullptr)
        : CResourceLoader(key), m_nMemory(memory), m_nVideo(video), m_pLog(std::move(log))
    {
    }
    ~CSizedLoader() override;

    Library::CResource* Load() override;
    Root::CString GetKeyStr() const override;
    void OnRedundant(Library::CResourceLoaderBase* existing) override;
    bool IsFailureFinal() const override { return m_bFailureIsFinal; }

    int32_t m_nMemory = 0;
    int32_t m_nVideo = 0;
    std::atomic<bool> m_bFail{false};
    bool m_bFailureIsFinal = false;
    CGate* m_pGate = nullptr;

private:
    std::shared_ptr<CLoaderLog> m_pLog;
};

using CSizedManager = Library::CResourceManager<int, CSizedResource>;
}  // namespace RendererTest
