#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include <cstdint>
#include <memory>

namespace Library
{
class CResourceLoaderBase;
class CResourceManagers;

// The one entry a resource manager keeps for a key: it owns the resource (while loaded) and the loader that can
// make it again, remembers when it was last used and the bytes the manager booked for it. Users hold it through
// ResPtr handles, which share its reference count with the manager's map entry.
class CResourceHolder : public Root::CBaseObject
{
    DECLARE_CLASS(Library::CResourceHolder)

public:
    enum EType : int32_t
    {
        HtLoader = 0,  // made by its loader, again after it was unloaded
        HtManual = 1,  // handed in ready-made: no loader, so never made again
    };
    // The manager's map position of the holder's entry.
    using POSITION = void*;

    CResourceHolder() = default;
    CResourceHolder(const CResourceHolder&) = delete;
    CResourceHolder& operator=(const CResourceHolder&) = delete;
    // Tells the manager first (ReleaseHolder), then destroys the resource and the loader.
    ~CResourceHolder() override;

    // Called by the manager right after it destroyed the holder's resource.
    virtual void PostDelete() {}
    // 0 without a resource.
    virtual int32_t GetSize(CResource::EMemTarget target) const;
    // "res: %s, loader: %s(%s)", or "res: %s, loader: %s" without a loader; missing parts read "[empty]".
    virtual Root::CString GetInfoStr() const;

    // The manager's current time stamp becomes the time of last use.
    void SetTimeStamp();
    // Replaces the loader (the old one is destroyed unless a load task still runs with it); a failure of the old one
    // is forgotten.
    void SetLoader(CResourceLoaderBase* loader);
    // Asks the manager to clear this holder: true when it was removed (nothing else referred to it).
    bool Clear();

    // A handle's access: stamps the holder and, when it has no resource, has its manager load it at once. Null when
    // there is none (also when the load failed).
    CResource* Access();

    CResource* GetResource() const { return m_pResource; }
    CResourceLoaderBase* GetLoader() const { return m_pLoader.get(); }
    const std::shared_ptr<CResourceLoaderBase>& GetSharedLoader() const { return m_pLoader; }
    CResourceManagers* GetManager() const { return m_pManager; }
    POSITION GetPosition() const { return m_posHolder; }
    uint32_t GetTimeStamp() const { return m_dwTimeStamp; }
    EType GetType() const { return m_eType; }
    bool IsPending() const { return m_bPending; }
    // Its loader, whose failures are final, made nothing on a synchronous load: it is not asked again until the
    // holder is given a loader or cleared (the skin or the resources changed), so that a missing file is looked for,
    // and logged, once.
    bool HasFailed() const { return m_bFailed; }
    const TResourceSizes& GetBookedSizes() const { return m_Sizes; }

private:
    template <class KEY, class RESOURCE> friend class CResourceManager;
    friend class CResourceManagers;

    CResource* m_pResource = nullptr;
    // Shared with a load task that may still run with it on a worker thread.
    std::shared_ptr<CResourceLoaderBase> m_pLoader;
    CResourceManagers* m_pManager = nullptr;
    POSITION m_posHolder = nullptr;
    uint32_t m_dwTimeStamp = 0;
    EType m_eType = HtLoader;
    bool m_bPending = false;
    bool m_bFailed = false;
    TResourceSizes m_Sizes;
};
}  // namespace Library
