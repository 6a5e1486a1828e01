#include "Library/Source/Http/HttpRequest/CHttpContent.h"

namespace Library
{
const Root::CString CHttpContent::ms_strBoundary = "14737809831466499882746641449";

Root::CString CHttpContentType::ContentTypeToString(EHttpContentType type)
{
    switch (type)
    {
    case FormUrlEncoded:
        return "application/x-www-form-urlencoded";
    case Json:
        return "application/json";
    case OctetStream:
        return "application/octet-stream";
    case MultipartFormData:
        return Root::CString("multipart/form-data; boundary=") + CHttpContent::ms_strBoundary;
    }
    return {};
}

CHttpContent::CHttpContent(const Root::CString& text)
    : m_content(text.GetBuffer(), text.GetBuffer() + text.GetBufferSize())
{
}
}  // namespace Library
