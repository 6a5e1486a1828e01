#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/Internal/CSharedState.h"

#include <exception>
#include <utility>

namespace Library
{
// The producing side of a CFuture, usually held by a shared pointer so that whoever finishes the work can
// fulfil it. Fulfilled once, with SetValue or SetException; a promise destroyed unfulfilled fails its
// future with CFutureError "broken_promise", so no waiter waits forever.
template <class T>
class CPromise
{
public:
    CPromise() : m_pState(Internal::CSharedState<T>::Make()) {}

    CPromise(CPromise&& other) noexcept = default;
    CPromise& operator=(CPromise&& other) noexcept
    {
        if (this != &other)
        {
            Abandon();
            m_pState = std::move(other.m_pState);
            m_bFutureRetrieved = other.m_bFutureRetrieved;
        }
        return *this;
    }
    CPromise(const CPromise&) = delete;
    CPromise& operator=(const CPromise&) = delete;

    ~CPromise() { Abandon(); }

    // Once: a second call throws "future_already_retrieved".
    CFuture<T> GetFuture()
    {
        RequireState();
        if (m_bFutureRetrieved)
        {
            throw CFutureError(EFutureError::FutureAlreadyRetrieved);
        }
        m_bFutureRetrieved = true;
        return Internal::CFutureAccess::Make(m_pState);
    }

    // Resolves the future, wakes its waiters and runs its continuations on this thread (the state takes no
    // lock). A second fulfilment throws "promise_already_satisfied".
    void SetValue(T value)
    {
        RequireState();
        if (!m_pState->SetValue(std::move(value)))
        {
            throw CFutureError(EFutureError::PromiseAlreadySatisfied);
        }
    }

    void SetException(std::exception_ptr exception)
    {
        RequireState();
        if (!m_pState->SetException(std::move(exception)))
        {
            throw CFutureError(EFutureError::PromiseAlreadySatisfied);
        }
    }

private:
    friend struct Internal::CFutureAccess;

    // A promise for a state made elsewhere (a continuation's own).
    explicit CPromise(Internal::SharedStatePtr<T> state) : m_pState(std::move(state)) {}

    void RequireState() const
    {
        if (!m_pState)
        {
            throw CFutureError(EFutureError::NoState);
        }
    }

    void Abandon() noexcept
    {
        if (m_pState && !m_pState->IsReady())
        {
            m_pState->SetException(Internal::CSharedStateCore::BrokenPromise());
        }
    }

    Internal::SharedStatePtr<T> m_pState;
    bool m_bFutureRetrieved = false;
};
}  // namespace Library
