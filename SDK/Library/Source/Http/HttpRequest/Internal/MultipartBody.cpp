#include "Library/Source/Http/HttpRequest/Internal/MultipartBody.h"

#include <string_view>

namespace Library::Internal
{
namespace
{
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kDispositionStart = "Content-Disposition: form-data; name=\"";

void Append(std::vector<uint8_t>& body, std::string_view text)
{
    body.insert(body.end(), text.begin(), text.end());
}

void AppendText(std::vector<uint8_t>& body, const Root::CString& text)
{
    Append(body, std::string_view(text.GetBuffer(), text.GetBufferSize()));
}

// A field or file name sits between double quotes on a header line: a quote or a line break in it would
// end the name, or the line, early. They go in percent-encoded, as browsers send them.
void AppendQuotedName(std::vector<uint8_t>& body, const Root::CString& name)
{
    for (const char c : std::string_view(name.GetBuffer(), name.GetBufferSize()))
    {
        switch (c)
        {
        case '"':
            Append(body, "%22");
            break;
        case '\r':
            Append(body, "%0D");
            break;
        case '\n':
            Append(body, "%0A");
            break;
        default:
            body.push_back(static_cast<uint8_t>(c));
        }
    }
}

void AppendBoundaryLine(std::vector<uint8_t>& body)
{
    Append(body, "--");
    AppendText(body, CHttpContent::ms_strBoundary);
    Append(body, kLineBreak);
}
}  // namespace

std::vector<uint8_t> BuildMultipartBody(const CHttpContentDisposition& disposition,
                                        const std::vector<uint8_t>& content)
{
    std::vector<uint8_t> body;
    for (const auto& [name, value] : disposition.HeaderVariables())
    {
        AppendBoundaryLine(body);
        Append(body, kDispositionStart);
        AppendQuotedName(body, name);
        Append(body, "\"\r\n\r\n");
        AppendText(body, value);
        Append(body, kLineBreak);
    }
    AppendBoundaryLine(body);
    Append(body, kDispositionStart);
    AppendQuotedName(body, disposition.Name());
    Append(body, "\"; filename=\"");
    AppendQuotedName(body, disposition.FileName());
    Append(body, "\"\r\nContent-Type: ");
    AppendText(body, CHttpContentType::ContentTypeToString(disposition.ContentType()));
    Append(body, "\r\n\r\n");
    body.insert(body.end(), content.begin(), content.end());
    Append(body, "\r\n--");
    AppendText(body, CHttpContent::ms_strBoundary);
    Append(body, "--\r\n");
    return body;
}
}  // namespace Library::Internal
