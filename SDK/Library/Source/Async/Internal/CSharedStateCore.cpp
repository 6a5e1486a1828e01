#include "Library/Source/Async/Internal/CSharedStateCore.h"

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/Internal/CStatePtr.h"

#include <utility>

namespace Library::Internal
{
void CSharedStateCore::WaitPending() const
{
    m_ready.Wait([this] { return IsReady(); });
}

bool CSharedStateCore::WaitFor(std::chrono::milliseconds timeout) const
{
    return m_ready.WaitFor(timeout, [this] { return IsReady(); });
}

bool CSharedStateCore::SetException(std::exception_ptr exception)
{
    if (!Claim())
    {
        return false;
    }
    m_exception = std::move(exception);
    Publish();
    return true;
}

void CSharedStateCore::Publish()
{
    CCallback* callbacks = Close();
    if (callbacks != nullptr)
    {
        // One of the callbacks may release the caller's owner.
        const CStatePtr<CSharedStateCore> keepAlive(this);
        CCallbackList::RunAll(callbacks, *this);
    }
}

std::exception_ptr CSharedStateCore::BrokenPromise()
{
    return std::make_exception_ptr(CFutureError(EFutureError::BrokenPromise));
}

void CSharedStateCore::ThrowTaken()
{
    throw CFutureError(EFutureError::FutureAlreadyRetrieved);
}
}  // namespace Library::Internal
