#include "Library/Source/Crypto/CMD5.h"

#include "Library/Source/Crypto/Internal/Digest.h"
#include "Root/Source/String/CStringConversion.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Library
{
namespace
{
constexpr size_t kMd5Size = 16;

// Malformed sequences count as U+FFFD.
std::vector<unsigned char> Utf16LittleEndian(const Root::CString& text)
{
    using Root::CStringConversion;
    const std::u16string units = CStringConversion::ToUtf16(
        CStringConversion::ReplaceInvalid(text.GetBuffer(), static_cast<int>(text.GetBufferSize())));
    std::vector<unsigned char> pairs;
    pairs.reserve(units.size() * 2);
    for (const char16_t unit : units)
    {
        pairs.push_back(static_cast<unsigned char>(unit & 0xFF));
        pairs.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return pairs;
}
}  // namespace

Root::CString CMD5::ConvertToMd5(const unsigned char* data, int length)
{
    unsigned char digest[kMd5Size];
    if (length < 0 || (length > 0 && !data) || !Detail::Digest(EVP_md5(), data, size_t(length), digest))
        return Root::CString();
    return Root::CStringConversion::ToHexString(digest, kMd5Size);
}

Root::CString CMD5::ConvertToMd5(const Root::CString& text)
{
    return ConvertToMd5(reinterpret_cast<const unsigned char*>(text.GetBuffer()),
                        static_cast<int>(text.GetBufferSize()));
}

Root::CString CMD5::Encrypt4(const Root::CString& text)
{
    if (text.IsEmpty())
        return Root::CString();
    const std::vector<unsigned char> utf16 = Utf16LittleEndian(text);
    unsigned char digest[kMd5Size];
    if (!Detail::Digest(EVP_md5(), utf16.data(), utf16.size(), digest))
        return Root::CString();
    char fingerprint[10];
    std::snprintf(fingerprint, sizeof(fingerprint), "%02X%02X-%02X%02X", digest[0], digest[1], digest[2], digest[3]);
    return Root::CString(fingerprint);
}
}  // namespace Library
