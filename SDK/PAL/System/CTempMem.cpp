#include "PAL/System/CTempMem.h"

#include "PAL/System/CLowMem.h"

CTempMem _gTempMem;

CTempMem::~CTempMem()
{
    CLowMem::MemFree(m_pBuffer);
    // Destructors of other statics may still look at the process-wide buffer after this one.
    m_pBuffer = nullptr;
    m_uSize = 0;
}
