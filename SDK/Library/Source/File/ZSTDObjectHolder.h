#pragma once

#include <atomic>

typedef struct ZSTD_DDict_s ZSTD_DDict;

namespace Library
{
// Owns a digested Zstandard dictionary that may arrive on another thread while readers already decode.
class ZSTDObjectHolder
{
public:
    ZSTDObjectHolder() = default;
    ZSTDObjectHolder(const ZSTDObjectHolder&) = delete;
    ZSTDObjectHolder& operator=(const ZSTDObjectHolder&) = delete;
    ~ZSTDObjectHolder();

    // Takes the dictionary when the holder has none yet, else frees it: one in use is never replaced.
    void Set(ZSTD_DDict* dictionary);
    const ZSTD_DDict* Get() const { return m_pDictionary.load(std::memory_order_acquire); }

private:
    std::atomic<ZSTD_DDict*> m_pDictionary{nullptr};
};
}  // namespace Library
