/*
 * Pins the text the floating-car-data sender puts on the wire: the access token, its expiry, the
 * session id and the message headers. Each test calls one free function and compares its result
 * with a value worked out separately, so no network or shared state is involved. The tests can run
 * in any order.
 */
#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataUploader/FcdMessage.h"

#include "PAL/System/CLowTime.h"
#include "Support/Online/OpenSslDigests.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace
{
constexpr const char* kKey = "c2VjcmV0LXNlbmRlci1rZXktb2YtdGhpcnR5LXR3byE=";

// Percent-encoding of the three characters Base64 adds to letters and digits.
std::string EncodeBase64Text(const std::string& base64)
{
    std::string encoded;
    // Signs such as + and / would otherwise be misread inside the token's query-like text:
    // "a+b/c=" becomes "a%2Bb%2Fc%3D".
    for (char c : base64)
        encoded += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
    return encoded;
}
}  // namespace

// The signature is recomputed with OpenSSL's HMAC over the host, a line feed and the expiry, keyed with the key text.
TEST(FcdMessageTest, SharedAccessSignatureOfTheServiceBus)
{
    // The expiry appears twice, signed after the line feed and readable in se; both must be the
    // same number.
    const std::string expected =
        "SharedAccessSignature sr=fcd.example.com&sig=" +
        EncodeBase64Text(MorvaTest::OpenSslHmacSha256Base64(kKey, "fcd.example.com\n2082758400")) +
        "&se=2082758400&skn=Sender";
    EXPECT_EQ(Online::SharedAccessSignatureToken("fcd.example.com", "Sender", kKey, 2082758400).GetBuffer(), expected);
    // An empty key leaves sig empty but keeps the rest of the token in place.
    EXPECT_EQ(Online::SharedAccessSignatureToken("fcd.example.com", "Sender", "", 2082758400),
              "SharedAccessSignature sr=fcd.example.com&sig=&se=2082758400&skn=Sender");
}

TEST(FcdMessageTest, TokenExpiresAboutTenYearsOn)
{
    const uint32_t now = 788918400;  // 2026-01-01 00:00 UTC, in seconds since 2001
    const int64_t expiry = Online::SharedAccessExpiry(now);
    // Ten years are 3650 days plus two leap days. From Unix time 1767225600 this gives 2082758400,
    // the expiry used in the signature test.
    const int64_t tenYears =
        CLowTime::TimeToUnixTime(now) + int64_t{3652} * 86400;  // 2036-01-01: 2028 and 2032 are leap years
    EXPECT_LE(std::llabs(expiry - tenYears), 14 * 3600) << "shifted at most by the local offset";
}

TEST(FcdMessageTest, SessionIdsAreThirtyTwoHexadecimalDigits)
{
    const Root::CString id = Online::GenerateFcdSessionId(788918400, "I0042");
    ASSERT_EQ(id.GetBufferSize(), 32u);
    // The cast matters because isdigit is undefined for negative char values. Capital A to F would
    // fail here.
    for (char c : std::string(id.GetBuffer()))
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << id.GetBuffer();
    // The id depends on its inputs alone, with no random part; one second or one device digit more
    // must change it.
    EXPECT_EQ(Online::GenerateFcdSessionId(788918400, "I0042"), id);
    EXPECT_NE(Online::GenerateFcdSessionId(788918401, "I0042"), id);
    EXPECT_NE(Online::GenerateFcdSessionId(788918400, "I0043"), id);
}

TEST(FcdMessageTest, HeadersQuoteEveryProperty)
{
    // Fields left unset must still be sent, as a quoted empty string, as i, t and g show.
    Online::FcdDevice device;
    device.m_strDeviceId = "I0042";
    device.m_strPlatform = "linux";
    device.m_strModel = "x86_64";
    device.m_strOsVersion = "6.1";
    const Online::CFCDUploader::Headers expected = {
        {"Authorization", "SharedAccessSignature sr=h&sig=s&se=1&skn=Sender"},
        {"BrokerProperties", R"({"PartitionKey":"0123456789abcdef0123456789abcdef"})"},
        {"#", "\"2\""},
        {"d", "\"I0042\""},
        {"a", "\"sdk\""},
        {"v", "\"1.0\""},
        {"p", "\"linux\""},
        {"i", "\"\""},
        {"m", "\"x86_64\""},
        {"o", "\"6.1\""},
        {"t", "\"\""},
        {"g", "\"\""},
    };
    EXPECT_EQ(Online::FcdMessageHeaders("SharedAccessSignature sr=h&sig=s&se=1&skn=Sender",
                                        "0123456789abcdef0123456789abcdef", device),
              expected);
}
