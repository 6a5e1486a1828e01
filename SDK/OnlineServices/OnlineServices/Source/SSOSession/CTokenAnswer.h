#pragma once

// The token server's answer to a token request, read before anything of it is used:
//
//   {"access_token": "eyJhbGciOi...", "refresh_token": "def502...", "expires_in": 3600}
//
// Both tokens must be present, and each a run of visible ASCII characters, so that it can travel in an HTTP
// header as it is; "expires_in" is optional.
//
//   const Online::CTokenAnswer answer(response->GetContent());
//   if (answer.GetState() == Online::CTokenAnswer::Usable)
//       Store(answer.AccessToken(), answer.RefreshToken());

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <optional>

namespace Online
{
class CTokenAnswer
{
public:
    enum EState : int32_t
    {
        Usable = 0,
        NotJson = 1,   // the body is no JSON
        NoTokens = 2,  // a token is missing, empty or holds other characters than visible ASCII
    };

    explicit CTokenAnswer(const Root::CString& body);

    EState GetState() const { return m_eState; }
    // Empty unless usable.
    const Root::CString& AccessToken() const { return m_strAccessToken; }
    const Root::CString& RefreshToken() const { return m_strRefreshToken; }
    // Seconds the access token is valid; none when "expires_in" is missing or no number of seconds.
    std::optional<uint32_t> ExpiresIn() const { return m_nExpiresIn; }

private:
    EState m_eState = NotJson;
    Root::CString m_strAccessToken;
    Root::CString m_strRefreshToken;
    std::optional<uint32_t> m_nExpiresIn;
};
}  // namespace Online
