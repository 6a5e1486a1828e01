/*
 * Recomputes the signature with OpenSSL for fixed keys and times and compares the whole header
 * value, so the scheme, the separator and the order of the hashed parts are checked together.
 */
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/RequestSignature.h"

#include "OnlineServices/OnlineIncidents/OpenSslSha1.h"

#include <gtest/gtest.h>

#include <string>

TEST(RequestSignatureTest, SignatureIsTheTimeAndTheSha1OfKeyTimePathAndBody)
{
    struct TCase
    {
        int64_t key;
        int64_t time;
        const char* body;
        std::string keyText;
    };
    // The key is hashed as decimal text, sign included, and an empty body adds nothing.
    const TCase cases[] = {
        {9182736455463728190, 1714521600, R"({"latitudeFrom" : "48.000000"})", "9182736455463728190"},
        {-42, 1714521601, "", "-42"},
        {0, 7, "{}", "0"},
    };
    const char* path = "/api/speedcam/inarea?version=2";
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.keyText);
        const std::string time = std::to_string(test.time);
        EXPECT_EQ(std::string(Online::SignRequest(test.key, test.time, path, test.body).GetBuffer()),
                  "MorvaHMAC " + time + ":" + OpenSslSha1(test.keyText + time + path + test.body));
    }
}
