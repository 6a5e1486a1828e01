#include "Library/Source/Http/HttpRequest/UrlForLog.h"

#include <string>
#include <string_view>

namespace Library
{
Root::CString UrlForLog(const Root::CString& url)
{
    std::string_view text(url.GetBuffer());
    text = text.substr(0, text.find_first_of("?#"));
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos)
        return Root::CString(std::string(text));
    const size_t authorityStart = schemeEnd + 3;
    const std::string_view authority = text.substr(authorityStart, text.find('/', authorityStart) - authorityStart);
    const size_t at = authority.rfind('@');
    if (at == std::string_view::npos)
        return Root::CString(std::string(text));
    return Root::CString(std::string(text.substr(0, authorityStart)) +
                         std::string(text.substr(authorityStart + at + 1)));
}
}  // namespace Library
