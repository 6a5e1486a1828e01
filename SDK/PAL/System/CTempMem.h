#pragma once

#include <cstdint>

// A scratch buffer from the host allocator, released when the object goes; the process-wide one is
// _gTempMem, which starts empty and frees its buffer at exit.
class CTempMem
{
public:
    CTempMem() = default;
    ~CTempMem();
    CTempMem(const CTempMem&) = delete;
    CTempMem& operator=(const CTempMem&) = delete;

    uint32_t m_uSize = 0;
    void* m_pBuffer = nullptr;  // from CLowMem::MemMalloc
};

extern CTempMem _gTempMem;
