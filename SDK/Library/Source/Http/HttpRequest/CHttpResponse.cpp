#include "Library/Source/Http/HttpRequest/CHttpResponse.h"

namespace Library
{
int CHttpResponse::GetHttpCode() const
{
    return m_response ? CLowHttp::HttpReponseCode(m_response) : 0;
}

bool CHttpResponse::IsSuccess() const
{
    const int code = GetHttpCode();
    return m_eStatus == eLowHttpStatusSuccess && code >= 200 && code <= 299;
}

Root::CString CHttpResponse::GetContent() const
{
    std::vector<uint8_t> bytes;
    GetContent(bytes);
    return Root::CString(bytes);
}

Root::CString CHttpResponse::GetHeaderVariable(const Root::CString& name) const
{
    return m_response ? Root::CString(CLowHttp::HttpResponseReadHeaderVariable(m_response, name.GetBuffer()))
                      : Root::CString();
}

Root::CString CHttpResponse::GetErrorMessage() const
{
    return m_response ? Root::CString(CLowHttp::HttpResponseErrorMessage(m_response)) : Root::CString();
}

void CHttpResponse::GetContent(std::vector<uint8_t>& bytes) const
{
    if (m_response)
        CLowHttp::HttpResponseReadData(m_response, bytes);
}
}  // namespace Library
