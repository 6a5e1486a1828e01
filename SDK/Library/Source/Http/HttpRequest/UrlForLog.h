#pragma once

#include "Root/Source/String/CString.h"

namespace Library
{
// A URL as the logs show it: scheme, host, port and path. Query and fragment carry keys, tokens and
// signatures, and user information carries passwords: none of them reaches a log. Every log line that names
// a URL names it through this.
//
//   MORVA_LOG(Info) << "Download OK: " << UrlForLog(url);  // https://tiles.example.org/v2/at.map
Root::CString UrlForLog(const Root::CString& url);
}  // namespace Library
