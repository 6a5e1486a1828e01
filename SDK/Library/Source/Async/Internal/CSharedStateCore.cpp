#include "Library/Source/Async/Internal/CSharedStateCore.h"

#include "Library/Source/Async/CFutureError.h"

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

std::exception_ptr CSharedStateCore::BrokenPromise()
{
    return std::make_exception_ptr(CFutureError(EFutureError::BrokenPromise));
}

void CSharedStateCore::ThrowTaken()
{
    throw CFutureError(EFutureError::FutureAlreadyRetrieved);
}
}  // namespace Library::Internal
