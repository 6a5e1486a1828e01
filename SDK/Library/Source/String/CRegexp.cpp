#include "Library/Source/String/CRegexp.h"

#include "Library/Source/String/TRex.h"

#include "Root/Source/String/CStringConversion.h"

#include <memory>
#include <string>

namespace Library
{
bool CRegexp::Match(const Root::CString& pattern, const Root::CString& text, std::vector<Root::CString>* subs)
{
    const std::u32string pattern32 = Root::CStringConversion::ToUtf32(pattern);
    const std::u32string text32 = Root::CStringConversion::ToUtf32(text);
    const std::unique_ptr<TRex, decltype(&trex_free)> rex(trex_compile(pattern32.c_str(), nullptr), &trex_free);
    if (rex == nullptr || !trex_search(rex.get(), text32.c_str(), nullptr, nullptr))
        return false;
    if (subs != nullptr)
    {
        subs->clear();
        for (int n = 0; n < trex_getsubexpcount(rex.get()); ++n)
        {
            TRexMatch capture{nullptr, 0};
            trex_getsubexp(rex.get(), n, &capture);
            subs->push_back(capture.begin != nullptr ? Root::CStringConversion::ToUtf8(capture.begin, capture.len)
                                                     : Root::CString());
        }
    }
    return true;
}
}  // namespace Library
