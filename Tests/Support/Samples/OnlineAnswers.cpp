/*
 * Joins raw string literals into the JSON text of server answers, so that the quotes inside need
 * no escaping. The functions without parameters return fixed texts for Reply, which wraps one with
 * a result number, while Token makes a whole answer by itself.
 */
#include "Support/Samples/OnlineAnswers.h"

namespace MorvaTest::OnlineAnswers
{
// The tokens are pasted in unescaped, so they must hold no quote, backslash or control character.
std::string Token(const std::string& accessToken, const std::string& refreshToken, int expiresIn)
{
    return R"({"access_token":")" + accessToken + R"(","token_type":"bearer","expires_in":)" +
           std::to_string(expiresIn) + R"(,"refresh_token":")" + refreshToken + R"("})";
}

// The data goes in as it stands and must be one complete JSON value: Reply("{}", 5) gives
// {"result":5,"data":{}}.
std::string Reply(const std::string& data, int result)
{
    return R"({"result":)" + std::to_string(result) + R"(,"data":)" + data + "}";
}

std::string MapGroups()
{
    return R"({"list":[{"id":"europe","title":"Europe"},{"id":"north-america","title":"North America"}]})";
}

std::string MapList()
{
    // One crc has no 0x prefix, so a parser of this list meets both spellings.
    return R"({"list":[)"
           R"({"id":"deu","title":"Germany","region":"deu","required":0,"files":[)"
           R"({"path":"deu/deu.map","size":52428800,"crc":"0x1a2b3c4d"},)"
           R"({"path":"deu/deu.fts","size":1048576,"crc":"9f8e7d6c"}]},)"
           R"({"type":"componentGroup","id":"usa","title":"United States","data":[)"
           R"({"id":"usa-ca","title":"California","region":"usa05","files":[)"
           R"({"path":"usa05/usa05.map","size":7340032,"crc":"0xcafe0001"}]},)"
           R"({"id":"usa-ny","title":"New York","region":"usa33","files":[)"
           R"({"path":"usa33/usa33.map","size":3145728,"crc":"0xcafe0002"}]}]}]})";
}

std::string VoiceList()
{
    return R"({"list":[{"id":"voice-en-f","title":"English, Anna","required":1,"gender":"female",)"
           R"("attributes":{"langCode":{"value":"en"}},"files":[)"
           R"({"path":"en-anna/info2.ini","size":512,"crc":"0x0badf00d"},)"
           R"({"path":"en-anna/navigation.pak","size":2097152,"crc":"0x0badf00e"}]}]})";
}

std::string Installation()
{
    // Path, size and crc of deu.map repeat those in MapList; change them together.
    return R"({"data":[{"id":"deu","files":[{"path":"deu/deu.map","size":52428800,"crc":"0x1a2b3c4d",)"
           R"("urls":["https://cdn1.example.org/deu/deu.map","https://cdn2.example.org/deu/deu.map"]}],)"
           R"("delete":[{"path":"deu/deu.old"}]}]})";
}
}  // namespace MorvaTest::OnlineAnswers
