/*
 * Makes a throwaway key and a certificate signed with it, and loads both into a TLS server
 * context. If any checked step fails, the context stays null.
 */
#include "Support/Servers/TestCertificate.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace MorvaTest
{
namespace
{
struct CFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};

std::unique_ptr<X509, CFree> SelfSigned(EVP_PKEY* key)
{
    std::unique_ptr<X509, CFree> certificate(X509_new());
    // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starting an hour in the past tolerates small clock differences; the end is a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);
    // The address matches, so the only fault a client can find is the untrusted issuer.
    std::unique_ptr<X509_EXTENSION, CFree> altName(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    // Signing comes last because the signature covers all the fields and the extension set before
    // it.
    if (!altName || X509_add_ext(certificate.get(), altName.get(), -1) != 1 ||
        X509_sign(certificate.get(), key, EVP_sha256()) == 0)
        return nullptr;
    return certificate;
}
}  // namespace

TestCertificate::TestCertificate()
{
    std::unique_ptr<EVP_PKEY, CFree> key(EVP_EC_gen("P-256"));
    const auto certificate = key ? SelfSigned(key.get()) : nullptr;
    if (!certificate)
        return;
    m_context = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to certificate and key, so the local owners may free
    // theirs on return.
    if (m_context && (SSL_CTX_use_certificate(m_context, certificate.get()) != 1 ||
                      SSL_CTX_use_PrivateKey(m_context, key.get()) != 1))
    {
        SSL_CTX_free(m_context);
        m_context = nullptr;
    }
}

TestCertificate::~TestCertificate()
{
    // SSL_CTX_free accepts null, so a failed construction needs no check.
    SSL_CTX_free(m_context);
}
}  // namespace MorvaTest
