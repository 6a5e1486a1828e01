#include "Library/Source/Crypto/CMD5.h"

#include "Library/Source/Crypto/Internal/Digest.h"

#include <utf8.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace Library
{
namespace
{
constexpr size_t kMd5Size = 16;

std::vector<unsigned char> Utf16LittleEndian(const Root::CString& text)
{
    const std::string_view bytes(text.GetBuffer(), text.GetBufferSize());
    std::string valid;
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(valid));
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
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
    return Detail::ToLowerHex(digest, kMd5Size);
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
