#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <vector>

namespace Library
{
class CHttpContentType
{
public:
    enum EHttpContentType : int32_t
    {
        FormUrlEncoded = 0,
        Json = 1,
        OctetStream = 2,
        MultipartFormData = 3,  // with the boundary of every multipart body
    };

    // The "Content-Type" text; empty for a value outside the list.
    static Root::CString ContentTypeToString(EHttpContentType type);
};

// The body of a request: bytes, or the UTF-8 bytes of a text (no terminator).
class CHttpContent
{
public:
    // The boundary between the parts of every multipart body.
    static const Root::CString ms_strBoundary;

    CHttpContent() = default;
    explicit CHttpContent(const Root::CString& text);
    explicit CHttpContent(const std::vector<uint8_t>& bytes) : m_content(bytes) {}

    const std::vector<uint8_t>& Content() const { return m_content; }
    Root::CString ContentString() const { return Root::CString(m_content); }

private:
    std::vector<uint8_t> m_content;
};
}  // namespace Library
