#pragma once

#include "Library/Source/Async/Internal/CSharedStateCore.h"

#include <memory>
#include <optional>
#include <utility>

namespace Library::Internal
{
// The one-shot state between a promise and its futures: a value or an exception, the callbacks to run once
// it is resolved, and the threads blocked on it. All but the value is CSharedStateCore's.
template <class T> class CSharedState : public CSharedStateCore
{
public:
    CSharedState() = default;
    template <class U>
    CSharedState(std::in_place_t, U&& value)
        : CSharedStateCore(TResolved{}), m_value(std::in_place, std::forward<U>(value))
    {
    }

    // False when the state was already resolved (nothing changes then). self owns this state: the callbacks
    // run under a copy of it, since one of them may release the caller's.
    template <class Owner> bool SetValue(T&& value, const std::shared_ptr<Owner>& self)
    {
        if (!Claim())
        {
            return false;
        }
        try
        {
            m_value.emplace(std::move(value));
        }
        catch (...)
        {
            Unclaim();
            throw;
        }
        Publish(self);
        return true;
    }

    // Waits, then moves the value out once; a stored exception is rethrown on every call.
    T TakeValue()
    {
        ClaimTake();
        T value = MoveValueOut();
        m_value.reset();
        return value;
    }

private:
    // The one move of a take that can fail and leave the value in place.
    T MoveValueOut()
    {
        try
        {
            return std::move(*m_value);
        }
        catch (...)
        {
            ReleaseTake();
            throw;
        }
    }

    std::optional<T> m_value;
};
}  // namespace Library::Internal
