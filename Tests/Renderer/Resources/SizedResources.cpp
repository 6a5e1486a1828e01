/*
 * Implements the test resource and its loader, which report loads, redundancy and destruction to
 * an optional log, and registers their classes for run-time type information.
 */
#include "Renderer/Resources/SizedResources.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringConversion.h"
#include "Support/Roots/RegistryEnvironment.h"

namespace RendererTest
{
void CSizedResource::Resize(int32_t memory, int32_t video)
{
    // Both sizes must be stored before UpdateSizes, so that the booking sees the new values.
    m_nMemory = memory;
    m_nVideo = video;
    UpdateSizes();
}

CSizedLoader::~CSizedLoader()
{
    if (m_pLog)
        ++m_pLog->m_nDestroyed;
}

Library::CResource* CSizedLoader::Load()
{
    // Waiting comes before counting, so a counted load has passed the gate; failing loads are
    // counted too.
    if (m_pGate != nullptr)
        m_pGate->Wait();
    if (m_pLog)
        ++m_pLog->m_nLoads;
    return m_bFail ? nullptr : new CSizedResource(m_nMemory, m_nVideo);
}

Root::CString CSizedLoader::GetKeyStr() const
{
    return Root::CStringConversion::ToString(m_Key);
}

void CSizedLoader::OnRedundant(Library::CResourceLoaderBase* /*existing*/)
{
    if (m_pLog)
        ++m_pLog->m_nRedundant;
}
}  // namespace RendererTest

BEGIN_REGISTER_CLASS(RendererTest::CSizedResource, Library::CResource)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(RendererTest::CDerivedSizedResource, RendererTest::CSizedResource)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(RendererTest::CSizedLoader, Library::CResourceLoaderBase)
END_REGISTER_CLASS()
