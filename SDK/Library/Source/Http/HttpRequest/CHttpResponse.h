#pragma once

#include "Library/Source/Http/HttpRequest/IHttpResponse.h"

#include <memory>

namespace Library
{
// A response over the platform's answer (which may be missing) and the exchange's status.
class CHttpResponse final : public IHttpResponse
{
public:
    CHttpResponse(std::shared_ptr<CLowHttpResponse> response, ELowHttpResponseStatus status)
        : m_response(std::move(response)), m_eStatus(status)
    {
    }

    int GetHttpCode() const override;
    ELowHttpResponseStatus GetStatus() const override { return m_eStatus; }
    bool IsSuccess() const override;
    Root::CString GetContent() const override;
    Root::CString GetHeaderVariable(const Root::CString& name) const override;
    Root::CString GetErrorMessage() const override;
    void GetContent(std::vector<uint8_t>& bytes) const override;

private:
    std::shared_ptr<CLowHttpResponse> m_response;
    ELowHttpResponseStatus m_eStatus;
};
}  // namespace Library
