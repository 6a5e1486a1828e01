#pragma once

#include "Root/Source/String/CString.h"

#include <vector>

namespace Library
{
// One-call matching with the engine of TRex.h.
//
//   std::vector<Root::CString> parts;
//   if (Library::CRegexp::Match("^([a-z]{3}):(tolls|ferries)$", "svk:tolls", &parts))
//       ...  // parts: "svk:tolls", "svk", "tolls"
class CRegexp
{
public:
    CRegexp() = delete;

    // Searches text for the leftmost match of pattern. On success subs (when given) holds one text per
    // capture, the whole match first; a capture that holds nothing is empty. An invalid pattern (reported on
    // the debug output), an empty text and no match all give false.
    static bool Match(const Root::CString& pattern, const Root::CString& text, std::vector<Root::CString>* subs);
};
}  // namespace Library
