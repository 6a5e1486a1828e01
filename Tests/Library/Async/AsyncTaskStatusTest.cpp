#include "Library/Source/Async/AsyncTaskStatus.h"

#include "PAL/Network/CLowHttp.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Library::AsyncTaskStatus;

TEST(AsyncTaskStatus, ConvertsTheHttpOutcome)
{
    const struct
    {
        int status;
        int httpCode;
        AsyncTaskStatus::Status kind;
        const char* message;
        bool warns;
    } cases[] = {
        {eLowHttpStatusSuccess, 404, AsyncTaskStatus::Success, "", false},  // an answer, whatever its code
        {eLowHttpStatusError, 503, AsyncTaskStatus::HttpConnectionError, "503", false},
        {eLowHttpStatusError, -1, AsyncTaskStatus::HttpConnectionError, "-1", false},
        {eLowHttpStatusTimeout, 0, AsyncTaskStatus::Timeout, "", false},
        {eLowHttpStatusOffline, 0, AsyncTaskStatus::NoInternetConnection, "", false},
        {eLowHttpStatusUnknown, 200, AsyncTaskStatus::Unknown, "", true},
        {7, 200, AsyncTaskStatus::Unknown, "", false},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << "status " << entry.status << ", HTTP " << entry.httpCode);
        const auto status = static_cast<ELowHttpResponseStatus>(entry.status);
        CLogCapture log;
        const AsyncTaskStatus converted = AsyncTaskStatus::ConvertELowHttpResponseStatus(status, entry.httpCode);
        EXPECT_EQ(converted, AsyncTaskStatus(entry.kind, Root::CString(entry.message)));
        EXPECT_EQ(log.CountContaining("Unknown HttpResponseStatus"), entry.warns ? 1u : 0u);
    }
    EXPECT_TRUE(AsyncTaskStatus::ConvertELowHttpResponseStatus(eLowHttpStatusSuccess, 500).IsSuccess());
}
}  // namespace
