#include "Library/Source/Async/AsyncTaskStatus.h"

#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"

#include "PAL/Network/CLowHttp.h"

namespace Library
{
AsyncTaskStatus AsyncTaskStatus::ConvertELowHttpResponseStatus(const ELowHttpResponseStatus& status, int httpCode)
{
    switch (status)
    {
    case eLowHttpStatusSuccess:
        return AsyncTaskStatus(Success);
    case eLowHttpStatusError:
        return AsyncTaskStatus(HttpConnectionError, Root::CStringConversion::ToString(httpCode));
    case eLowHttpStatusTimeout:
        return AsyncTaskStatus(Timeout);
    case eLowHttpStatusOffline:
        return AsyncTaskStatus(NoInternetConnection);
    case eLowHttpStatusUnknown:
        MORVA_LOG(Warn) << "Unknown HttpResponseStatus";
        return AsyncTaskStatus(Unknown);
    }
    return AsyncTaskStatus(Unknown);
}
}  // namespace Library
