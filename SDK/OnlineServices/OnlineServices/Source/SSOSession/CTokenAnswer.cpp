#include "OnlineServices/OnlineServices/Source/SSOSession/CTokenAnswer.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace Online
{
namespace
{
bool IsToken(const Root::CString& text)
{
    const std::string_view token(text.GetBuffer(), text.GetBufferSize());
    return !token.empty() && std::all_of(token.begin(), token.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

std::optional<uint32_t> ReadSeconds(const Root::CString& text)
{
    bool ok = !text.IsEmpty();
    const long long seconds = Root::CStringConversion::ToLongLong(text, &ok);
    if (!ok || seconds < 0)
        return std::nullopt;
    return uint32_t(std::min<long long>(seconds, std::numeric_limits<uint32_t>::max()));
}
}  // namespace

CTokenAnswer::CTokenAnswer(const Root::CString& body)
{
    Root::JSONObject json;
    if (!json.Load(body.GetBuffer(), body.GetBufferSize()))
        return;
    const Root::CString accessToken = JsonText(&json, "access_token");
    const Root::CString refreshToken = JsonText(&json, "refresh_token");
    if (!IsToken(accessToken) || !IsToken(refreshToken))
    {
        m_eState = NoTokens;
        return;
    }
    m_eState = Usable;
    m_strAccessToken = accessToken;
    m_strRefreshToken = refreshToken;
    m_nExpiresIn = ReadSeconds(JsonText(&json, "expires_in"));
}
}  // namespace Online
