#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <utility>

enum ELowHttpResponseStatus : int32_t;

namespace Library
{
// The outcome of an asynchronous task: a kind and a message. Success is kind Success with no message.
class AsyncTaskStatus
{
public:
    enum Status : uint32_t
    {
        Unknown = 0,
        Success = 1,
        Error = 2,
        Cancelled = 3,
        NoInternetConnection = 4,
        HttpConnectionError = 5,  // the message holds the HTTP code, or why no HTTP answer came
        HttpRequestError = 6,     // the request was not accepted for sending
        HttpResponseError = 7,    // the answer could not be used
        Timeout = 8,
    };

    AsyncTaskStatus() = default;
    AsyncTaskStatus(Status status, Root::CString message = {}) : m_eStatus(status), m_strMessage(std::move(message)) {}

    // The platform's HTTP outcome as a task status, every failure with its reason: ok is Success; an error is
    // HttpConnectionError with the HTTP code as message ("503"), or, when no HTTP answer came (code 0 or less),
    // "no HTTP answer" and the platform's text of why; a time-out, and an error with the platform's code of one
    // (599), Timeout with the platform's text of it ("no answer within the time-out: no data within 60 s"); offline
    // NoInternetConnection, anything else Unknown, each with a text that says so.
    static AsyncTaskStatus ConvertELowHttpResponseStatus(const ELowHttpResponseStatus& status, int httpCode,
                                                         const Root::CString& platformText = {});

    Status GetStatus() const { return m_eStatus; }
    const Root::CString& GetMessage() const { return m_strMessage; }
    bool IsSuccess() const { return m_eStatus == Success && m_strMessage.IsEmpty(); }

    bool operator==(const AsyncTaskStatus& other) const
    {
        return m_eStatus == other.m_eStatus && m_strMessage == other.m_strMessage;
    }

private:
    Status m_eStatus = Unknown;
    Root::CString m_strMessage;
};
}  // namespace Library
