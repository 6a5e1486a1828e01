/*
 * Ties a resource to its manager: an access stamps the holder and loads on demand, clearing goes
 * through the manager, and destruction reports to it. A holder without a manager neither stamps,
 * loads nor clears.
 */
#include "Renderer/Source/Resources/CResourceHolder.h"

#include "Renderer/Source/Resources/CResourceLoader.h"
#include "Renderer/Source/Resources/CResourceManagers.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Library
{
namespace
{
const char* const kEmpty = "[empty]";
}  // namespace

CResourceHolder::~CResourceHolder()
{
    if (m_pManager != nullptr)
    {
        // Comes before the delete, while resource and loader can still be read; the loader goes
        // after this body, with its shared_ptr member.
        m_pManager->ReleaseHolder(this);
    }
    delete m_pResource;
}

int32_t CResourceHolder::GetSize(CResource::EMemTarget target) const
{
    return m_pResource != nullptr ? m_pResource->GetSize(target) : 0;
}

Root::CString CResourceHolder::GetInfoStr() const
{
    Root::CString resource(kEmpty);
    Root::CString loader(kEmpty);
    // The loader's class is filled in only beside a resource, but its key whenever there is a
    // loader: an unloaded holder reads "res: [empty], loader: [empty](key)".
    if (m_pResource != nullptr)
    {
        resource = m_pResource->GetClassInfo()->GetClassName();
        if (m_pLoader)
        {
            loader = m_pLoader->GetClassInfo()->GetClassName();
        }
    }
    Root::CString text;
    if (m_pLoader)
    {
        text.FormatPriv("res: %s, loader: %s(%s)", resource.GetBuffer(), loader.GetBuffer(),
                        m_pLoader->GetKeyStr().GetBuffer());
    }
    else
    {
        text.FormatPriv("res: %s, loader: %s", resource.GetBuffer(), loader.GetBuffer());
    }
    return text;
}

void CResourceHolder::SetTimeStamp()
{
    if (m_pManager != nullptr)
    {
        m_dwTimeStamp = m_pManager->GetCurrentTimeStamp();
    }
}

void CResourceHolder::SetLoader(CResourceLoaderBase* loader)
{
    m_pLoader.reset(loader);
    m_bFailed = false;
}

bool CResourceHolder::Clear()
{
    return m_pManager != nullptr && m_pManager->ClearHolder(m_posHolder);
}

CResource* CResourceHolder::Access()
{
    // Stamped before loading, so that an eviction during the load would find this holder among the
    // latest used.
    SetTimeStamp();
    if (m_pResource == nullptr && m_pManager != nullptr)
    {
        m_pManager->LoadResource(this, /*bSync=*/true);
    }
    return m_pResource;
}
}  // namespace Library

BEGIN_REGISTER_CLASS(Library::CResourceHolder, Root::CBaseObject)
END_REGISTER_CLASS()
