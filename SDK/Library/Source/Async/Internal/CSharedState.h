#pragma once

#include "Library/Source/Async/Internal/CSharedStateCore.h"
#include "Library/Source/Async/Internal/CStatePtr.h"

#include <optional>
#include <utility>

namespace Library::Internal
{
// The one-shot state between a promise and its futures: a value or an exception, the callbacks to run once
// it is resolved, and the threads blocked on it. All but the value is CSharedStateCore's.
template <class T> class CSharedState : public CSharedStateCore
{
public:
    // A pending state with its first owner.
    static CStatePtr<CSharedState> Make() { return CStatePtr<CSharedState>::Adopt(new CSharedState(&Destroy)); }
    // A state resolved with value from the start, with its first owner.
    template <class U> static CStatePtr<CSharedState> MakeResolved(U&& value)
    {
        return CStatePtr<CSharedState>::Adopt(new CSharedState(std::in_place, std::forward<U>(value)));
    }

    // False when the state was already resolved (nothing changes then). The caller owns the state.
    bool SetValue(T&& value)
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
        Publish();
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

protected:
    // For a state within a larger object (a continuation), which destroy deletes.
    explicit CSharedState(DestroyFunction destroy) : CSharedStateCore(destroy) {}
    ~CSharedState() = default;

private:
    template <class U>
    CSharedState(std::in_place_t, U&& value)
        : CSharedStateCore(TResolved{}, &Destroy), m_value(std::in_place, std::forward<U>(value))
    {
    }

    static void Destroy(CSharedStateCore* state) { delete static_cast<CSharedState*>(state); }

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
