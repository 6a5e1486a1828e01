#pragma once

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/Internal/CCallbackList.h"
#include "Library/Source/Async/Internal/CSharedStateCore.h"
#include "Library/Source/Async/Internal/CStatePtr.h"

#include <exception>

namespace Library::Internal
{
// Settles the continuation's state (target, which owns itself) from a resolved source and returns true when the
// outcome only passes through, so that the continuation does not run.
using PassOnFunction = bool (*)(CSharedStateCore& source, CSharedStateCore& target);

// A failure passes through a Then.
inline bool PassOnFailure(CSharedStateCore& source, CSharedStateCore& target)
{
    if (!source.HasException())
    {
        return false;
    }
    target.SetException(source.GetException());
    return true;
}

// What a continuation is and does but for its call, the same for every continuation and so compiled once: wait
// for the source, then pass the outcome on, or run the call, inline or on its executor, and end. While it waits
// the continuation's state owns itself, so nobody needs to keep its future. The typed steps are the virtual
// functions that CContinuationState implements.
class CContinuationCore : public CCallback
{
public:
    CContinuationCore(const CContinuationCore&) = delete;
    CContinuationCore& operator=(const CContinuationCore&) = delete;

    void OnResolved(CSharedStateCore& source) final;

protected:
    CContinuationCore(CStatePtr<CSharedStateCore> source, IExecutor* executor, const char* name, PassOnFunction passOn)
        : m_pSource(std::move(source)), m_pExecutor(executor), m_szName(name), m_passOn(passOn)
    {
    }
    ~CContinuationCore() = default;

    // Waits for the source; self is the continuation's own state.
    void Start(CStatePtr<CSharedStateCore> self);

    // For the call's run: the continuation's own state (to settle) and its source (to read).
    CStatePtr<CSharedStateCore> TakeSelf() { return std::move(m_pSelf); }
    CStatePtr<CSharedStateCore> TakeSource() { return std::move(m_pSource); }

private:
    class CPostedRun;

    // Runs the call, taken out of the state so that it lives as long as its run; the call settles the state
    // with whatever it throws itself.
    virtual void Invoke() = 0;
    virtual void DropCall() = 0;

    void Run();
    // Ends the continuation: a state still unsettled fails with the failure, or breaks without one. Whoever calls
    // it holds the state: it may have been its own last owner.
    void End(std::exception_ptr failure);
    // self: an owner of the continuation's state for the posted run.
    void Post(const CStatePtr<CSharedStateCore>& self);

    CStatePtr<CSharedStateCore> m_pSource;
    CStatePtr<CSharedStateCore> m_pSelf;
    IExecutor* m_pExecutor;
    const char* m_szName;
    PassOnFunction m_passOn;
};
}  // namespace Library::Internal
