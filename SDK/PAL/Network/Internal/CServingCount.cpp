#include "PAL/Network/Internal/CServingCount.h"

namespace PalInternal
{
bool CServingCount::Admit()
{
    std::lock_guard lock(m_mutex);
    if (m_bClosed)
        return false;
    ++m_nServing;
    return true;
}

void CServingCount::Release()
{
    {
        std::lock_guard lock(m_mutex);
        --m_nServing;
    }
    m_released.notify_all();
}

void CServingCount::CloseAndWait()
{
    std::unique_lock lock(m_mutex);
    m_bClosed = true;
    m_released.wait(lock, [this] { return m_nServing == 0; });
}
}  // namespace PalInternal
