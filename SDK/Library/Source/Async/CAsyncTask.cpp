#include "Library/Source/Async/CAsyncTask.h"

#include "Root/Source/Log/Log.h"

namespace Library
{
void CAsyncTaskBase::ReportCompletionWithoutHandler()
{
    MORVA_LOG(Warn) << "Completion block was already called or is not set yet! If you are calling Completed(...) "
                       "inside your task creation function, use CDispatcher to call it after function returns!";
}
}  // namespace Library
