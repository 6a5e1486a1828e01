#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/RequestSignature.h"

#include "Library/Source/Crypto/CSha1.h"

#include <string>

namespace Online
{
Root::CString SignRequest(int64_t signingKey, int64_t unixSeconds, const Root::CString& path, const Root::CString& body)
{
    const std::string time = std::to_string(unixSeconds);
    const std::string signedText = std::to_string(signingKey) + time + path.GetBuffer() + body.GetBuffer();
    return Root::CString(("MorvaHMAC " + time + ":").c_str()) +
           Library::CSha1::GenerateHash(Root::CString(signedText.c_str()));
}
}  // namespace Online
