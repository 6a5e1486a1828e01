#pragma once

#include "Routing/Source/Routing/Common/MapAccess/MapReadError.h"

#include "Library/Source/Async/CFuture.h"

#include <chrono>
#include <exception>

namespace RouteCompute
{
// Far beyond any read of a working map reader; a read it drops (a lost task, a stalled file) must end the
// computation with an error rather than hold a compute worker for ever.
inline constexpr std::chrono::seconds kMapReadDeadline{60};

// The value of a map read. A failure of any kind, and a read that has not answered by the deadline (on the engine's
// clock), becomes MapReadError(failure); a failure nests the map reader's error in it.
template <class T>
T AwaitMapRead(Library::CFuture<T> future, const char* failure, std::chrono::milliseconds deadline = kMapReadDeadline)
{
    if (future.WaitFor(deadline) != Library::EFutureStatus::Ready)
    {
        throw MapReadError(failure);
    }
    if (const std::exception_ptr error = future.GetException())
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (...)
        {
            std::throw_with_nested(MapReadError(failure));
        }
    }
    return future.GetValue();
}
}  // namespace RouteCompute
