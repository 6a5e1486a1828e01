#pragma once

#include <atomic>
#include <exception>
#include <mutex>

typedef struct ZSTD_DDict_s ZSTD_DDict;

namespace Library
{
// Owns a digested Zstandard dictionary that may arrive on another thread while readers already decode, or keeps
// why it could not be loaded.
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

    void SetFailure(std::exception_ptr failure);
    // Null unless loading the dictionary failed.
    std::exception_ptr GetFailure() const;

private:
    std::atomic<ZSTD_DDict*> m_pDictionary{nullptr};
    mutable std::mutex m_failureLock;
    std::exception_ptr m_failure;
};
}  // namespace Library
