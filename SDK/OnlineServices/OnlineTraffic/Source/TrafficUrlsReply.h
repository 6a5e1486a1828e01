#pragma once

// The server's JSON answer to the request for the traffic files of grid cells:
//
//   {"b": "https://traffic.example.org/files/", "p": ["a.bin", "b.bin"], "e": 0}
//
// Each file's address is "b" followed directly by a path of "p". "e" 1 or 2: the server offers no traffic for the
// request. Other keys are ignored.
//
//   const Online::TrafficUrlsReply reply = Online::ParseTrafficUrlsResponse(body);
//   for (const Root::CString& url : reply.m_urls) ...

#include "Root/Source/String/CString.h"

#include <vector>

namespace Online
{
struct TrafficUrlsReply
{
    std::vector<Root::CString> m_urls;
    // False only when the server said it offers no traffic ("e" 1 or 2).
    bool m_bTrafficAvailable = true;
};

// Text that is not JSON, or has no "b" (or an empty one), gives no addresses; so does "e" 1 or 2. Elements of "p"
// that are not strings are left out.
TrafficUrlsReply ParseTrafficUrlsResponse(const std::vector<unsigned char>& reply);
}  // namespace Online
