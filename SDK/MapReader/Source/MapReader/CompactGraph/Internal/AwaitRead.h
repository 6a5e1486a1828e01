#pragma once

#include "Library/Source/Async/CFuture.h"

#include <chrono>
#include <stdexcept>

namespace MapReader::CompactGraphDetail
{
// A read of the map reader, waited for on the calling thread; std::runtime_error when it does not answer within a
// minute, and a failed read passed on.
template <class T> T Await(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::minutes(1)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("the routing graph's reads did not answer in time");
    return future.GetValue();
}
}  // namespace MapReader::CompactGraphDetail
