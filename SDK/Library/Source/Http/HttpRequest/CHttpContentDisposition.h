#pragma once

#include "Library/Source/Http/HttpRequest/CHttpContent.h"
#include "Root/Source/String/CString.h"

#include <unordered_map>

namespace Library
{
// The parts of a multipart request: plain form fields, then one file part with its field name, file name and
// content type.
class CHttpContentDisposition
{
public:
    using Variables = std::unordered_map<Root::CString, Root::CString>;

    void SetContentType(CHttpContentType::EHttpContentType type) { m_eContentType = type; }
    // Adds or replaces one plain field.
    void SetContentDispositionVariable(const Root::CString& name, const Root::CString& value)
    {
        m_variables[name] = value;
    }
    void SetContentDispositionFilename(const Root::CString& name, const Root::CString& fileName)
    {
        m_strName = name;
        m_strFileName = fileName;
    }

    CHttpContentType::EHttpContentType ContentType() const { return m_eContentType; }
    const Variables& HeaderVariables() const { return m_variables; }
    const Root::CString& Name() const { return m_strName; }
    const Root::CString& FileName() const { return m_strFileName; }

private:
    CHttpContentType::EHttpContentType m_eContentType = CHttpContentType::MultipartFormData;
    Variables m_variables;
    Root::CString m_strName;
    Root::CString m_strFileName;
};
}  // namespace Library
