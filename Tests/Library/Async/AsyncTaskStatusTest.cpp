/*
 * Checks, one row per case, how the outcome of a platform HTTP request becomes a task status with
 * a readable reason. The platform's status decides first; the HTTP code and the platform's text
 * then refine the kind and the message of an error.
 */
#include "Library/Source/Async/AsyncTaskStatus.h"

#include "PAL/Network/CLowHttp.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Library::AsyncTaskStatus;

// Every failure carries its reason: the HTTP code, or why no answer came.
TEST(AsyncTaskStatus, ConvertsTheHttpOutcome)
{
    // For an error, a positive code such as 503 is itself the message, while 0 and -1 mean that no
    // answer came, and the platform's text is appended if there is one.
    const struct
    {
        int status;
        int httpCode;
        const char* platformText;
        AsyncTaskStatus::Status kind;
        const char* message;
        bool warns;
    } cases[] = {
        {eLowHttpStatusSuccess, 404, "", AsyncTaskStatus::Success, "", false},  // an answer, whatever its code
        {eLowHttpStatusError, 503, "", AsyncTaskStatus::HttpConnectionError, "503", false},
        {eLowHttpStatusError, 0, "Connection reset by peer", AsyncTaskStatus::HttpConnectionError,
         "no HTTP answer: Connection reset by peer", false},
        {eLowHttpStatusError, -1, "", AsyncTaskStatus::HttpConnectionError, "no HTTP answer", false},
        {eLowHttpStatusTimeout, 0, "", AsyncTaskStatus::Timeout, "no answer within the time-out", false},
        // The platform's code of a transfer that stalled, no answer of the server's.
        {eLowHttpStatusError, 599, "no data within 60 s", AsyncTaskStatus::Timeout,
         "no answer within the time-out: no data within 60 s", false},
        {eLowHttpStatusOffline, 0, "", AsyncTaskStatus::NoInternetConnection, "no network connection", false},
        {eLowHttpStatusUnknown, 200, "", AsyncTaskStatus::Unknown, "an unknown outcome of the platform's HTTP", true},
        {7, 200, "", AsyncTaskStatus::Unknown, "an unknown outcome of the platform's HTTP", false},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(testing::Message() << "status " << entry.status << ", HTTP " << entry.httpCode);
        // The table holds plain numbers so that it can also contain 7, which is converted like the
        // unknown status but logs no warning.
        const auto status = static_cast<ELowHttpResponseStatus>(entry.status);
        CLogCapture log;
        const AsyncTaskStatus converted =
            AsyncTaskStatus::ConvertELowHttpResponseStatus(status, entry.httpCode, Root::CString(entry.platformText));
        EXPECT_EQ(converted, AsyncTaskStatus(entry.kind, Root::CString(entry.message)));
        // A fresh capture for each row, so a warning counts only for the row that caused it.
        EXPECT_EQ(log.CountContaining("Unknown HttpResponseStatus"), entry.warns ? 1u : 0u);
    }
    // A code of 500 is still a success here: the request was answered, and judging the answer is
    // left to the caller.
    EXPECT_TRUE(AsyncTaskStatus::ConvertELowHttpResponseStatus(eLowHttpStatusSuccess, 500).IsSuccess());
}
}  // namespace
