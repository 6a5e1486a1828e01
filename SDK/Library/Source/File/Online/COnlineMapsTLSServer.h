#pragma once

#include "PAL/Network/CLowHttp.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Library
{
// Sends the chunk requests of one thread below the installed content root.
class COnlineMapsTLSServer
{
public:
    // The body is that of a reply with an HTTP code from 200 to 299; any other code is a failed exchange. The code
    // is the answer's, 0 without one.
    using Completion = std::function<void(ELowHttpResponseStatus, int32_t httpCode, std::vector<uint8_t>&)>;

    virtual ~COnlineMapsTLSServer() = default;

    // A GET of the content root followed by path; returns at once, completion runs once on the HTTP
    // completion thread (on this one when there is no network).
    virtual void SendAsyncRequest(const Root::CString& path, Completion completion);
};
}  // namespace Library
