#include "Map/Source/Map/Views/Canvas/CReuseableKeyGenerator.h"

namespace Map
{
CReusableKey CReuseableKeyGenerator::GenerateKey()
{
    if (!m_FreeKeys.empty())
    {
        const CReusableKey key = m_FreeKeys.front();
        m_FreeKeys.pop_front();
        return key;
    }
    const CReusableKey key = m_nNextIndex;
    m_nNextIndex = (m_nNextIndex + 1) & 0xFFFFu;
    return key;
}

void CReuseableKeyGenerator::ReleaseKey(CReusableKey key)
{
    // The generation grows by one and wraps with the 32-bit value.
    m_FreeKeys.push_back(key + 0x10000u);
}
}  // namespace Map
