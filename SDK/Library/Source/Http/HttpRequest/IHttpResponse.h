#pragma once

#include "PAL/Network/CLowHttp.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
// The outcome of one HTTP exchange as its owner reads it.
class IHttpResponse
{
public:
    virtual ~IHttpResponse() = default;

    // 0 without a platform response.
    virtual int GetHttpCode() const = 0;
    virtual ELowHttpResponseStatus GetStatus() const = 0;
    // The exchange worked (status 1) and the server answered with a code from 200 to 299.
    virtual bool IsSuccess() const = 0;
    // The body as text; empty without a platform response.
    virtual Root::CString GetContent() const = 0;
    virtual Root::CString GetHeaderVariable(const Root::CString& name) const = 0;
    virtual Root::CString GetErrorMessage() const = 0;
    // Replaces the bytes with the body; leaves them alone without a platform response.
    virtual void GetContent(std::vector<uint8_t>& bytes) const = 0;
};

using IHttpResponsePtr = std::shared_ptr<IHttpResponse>;
}  // namespace Library
