#include "Library/Source/Http/HttpRequest/CJsonResponse.h"

namespace Library
{
CJsonResponse::CJsonResponse(const Root::CString& body) : m_bParsed(m_json.Load(body.GetBuffer(), body.GetBufferSize()))
{
}

int CJsonResponse::ResultCode() const
{
    const Root::JSONObject* result = m_json.GetNode("result");
    return result ? result->GetValueAsInt() : 0;
}

Root::JSONObject* CJsonResponse::Data() const
{
    return m_json.GetNode("data");
}
}  // namespace Library
