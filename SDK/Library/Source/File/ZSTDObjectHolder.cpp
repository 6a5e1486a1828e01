/*
 * Hands one dictionary to decoding threads without a lock and keeps a load failure behind a mutex.
 */
#include "Library/Source/File/ZSTDObjectHolder.h"

#include <zstd.h>

namespace Library
{
ZSTDObjectHolder::~ZSTDObjectHolder()
{
    // ZSTD_freeDDict accepts null, so a holder that was never filled needs no check.
    ZSTD_freeDDict(m_pDictionary.load());
}

void ZSTDObjectHolder::Set(ZSTD_DDict* dictionary)
{
    ZSTD_DDict* none = nullptr;
    // The exchange succeeds only from null; its release half pairs with the acquire in Get, so a
    // reader sees the finished dictionary.
    if (!m_pDictionary.compare_exchange_strong(none, dictionary, std::memory_order_acq_rel))
        ZSTD_freeDDict(dictionary);
}

void ZSTDObjectHolder::SetFailure(std::exception_ptr failure)
{
    std::lock_guard lock(m_failureLock);
    m_failure = std::move(failure);
}

std::exception_ptr ZSTDObjectHolder::GetFailure() const
{
    std::lock_guard lock(m_failureLock);
    return m_failure;
}
}  // namespace Library
