#include "Library/Source/Async/Internal/CCallbackList.h"

namespace Library::Internal
{
constinit CCallbackList::CClosedMark CCallbackList::s_closedMark{};

void CCallbackList::RunAll(CCallback* oldestFirst, CSharedStateCore& state)
{
    while (oldestFirst != nullptr)
    {
        // Read first: running may end the callback.
        CCallback* next = oldestFirst->m_pNext;
        oldestFirst->OnResolved(state);
        oldestFirst = next;
    }
}
}  // namespace Library::Internal
