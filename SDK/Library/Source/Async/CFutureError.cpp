/*
 * Turns a future's error code into a string literal, so the text stays valid after the exception
 * is gone.
 */
#include "Library/Source/Async/CFutureError.h"

namespace Library
{
const char* CFutureError::what() const noexcept
{
    switch (m_eCode)
    {
    case EFutureError::BrokenPromise:
        return "broken_promise";
    case EFutureError::FutureAlreadyRetrieved:
        return "future_already_retrieved";
    case EFutureError::PromiseAlreadySatisfied:
        return "promise_already_satisfied";
    case EFutureError::NoState:
        return "no_state";
    }
    // Reached only by a value cast from outside the enumeration.
    return "future_error";
}
}  // namespace Library
