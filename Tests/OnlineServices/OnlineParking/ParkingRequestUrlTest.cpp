#include "OnlineServices/OnlineParking/Source/ParkingImpl/ParkingRequestUrl.h"

#include "Support/Online/OpenSslDigests.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr const char* kSecret = "123456789012345678";

Online::COnlineParkingSettings Settings()
{
    Online::COnlineParkingSettings settings;
    settings.m_strSearchUrl = "https://Parking.Example.COM/api/Search";
    settings.m_strSigningSecret = kSecret;
    return settings;
}
}  // namespace

TEST(ParkingRequestUrlTest, QueryInKeyOrderLowerCased)
{
    struct TCase
    {
        Library::LONGPOSITION position;
        unsigned int radius;
        const char* url;
    };
    const TCase cases[] = {
        {{1710674, 4814816}, 500, "https://parking.example.com/api/search?lat=48.14816&lng=17.10674&radius=500"},
        {{1710674, 4814816}, 0, "https://parking.example.com/api/search?lat=48.14816&lng=17.10674&radius=100"},
        {{17999999, -3300000}, 1, "https://parking.example.com/api/search?lat=-33.00000&lng=180.00000&radius=1"},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.url);
        EXPECT_EQ(Online::SignedParkingRequest(Settings(), test.position, test.radius, 1767225600).m_strUrl, test.url);
    }
}

// The digest is a plain SHA-1 of secret, time and URL, as the service checks it; OpenSSL computes it here.
TEST(ParkingRequestUrlTest, AuthorizationSignsSecretTimeAndUrl)
{
    const Online::CParkingRequest request =
        Online::SignedParkingRequest(Settings(), {1710674, 4814816}, 500, 1767225600);
    const std::string url = request.m_strUrl.GetBuffer();
    EXPECT_EQ(request.m_strAuthorization,
              "MorvaHMAC 1767225600:" + MorvaTest::OpenSslSha1Hex(std::string(kSecret) + "1767225600" + url));
    EXPECT_EQ(std::string(request.m_strAuthorization.GetBuffer()).find(kSecret), std::string::npos);
}
