#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// The value of "X-Morva-Authorization" for one request: "MorvaHMAC " + t + ":" + the SHA-1, in 40 lower-case hex
// digits, of key + t + path + body, where t is the Unix time in whole seconds and key the signing key, both in
// decimal. The path is the request's path and query alone, the body exactly the content sent.
//
//   Online::SignRequest(42, 1700000000, "/api/speedcam/inarea?version=2", body);   // "MorvaHMAC 1700000000:9f0c..."
Root::CString SignRequest(int64_t signingKey, int64_t unixSeconds, const Root::CString& path,
                          const Root::CString& body);
}  // namespace Online
