#pragma once

struct ssl_ctx_st;

namespace MorvaTest
{
// A self-signed certificate for 127.0.0.1 made in memory, with a TLS server context that presents it.
// No client trusts it, which is what tests of certificate checks need.
class TestCertificate
{
public:
    TestCertificate();
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    // Null when making the certificate failed.
    ssl_ctx_st* ServerContext() const { return m_context; }

private:
    ssl_ctx_st* m_context = nullptr;
};
}  // namespace MorvaTest
