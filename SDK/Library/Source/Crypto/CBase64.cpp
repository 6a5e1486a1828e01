#include "Library/Source/Crypto/CBase64.h"

#include <openssl/evp.h>

#include <string>
#include <vector>

namespace Library
{
namespace
{
constexpr char kPad = '=';

bool IsAscii(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
    {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// Padding only ends the text: "xx==" or "xxx=" as its last group.
bool ValidPadding(const char* group, bool last)
{
    if (group[0] == kPad || group[1] == kPad)
        return false;
    if (group[2] == kPad && group[3] != kPad)
        return false;
    return last || group[3] != kPad;
}
}  // namespace

Root::CString CBase64::Encode(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return Root::CString();
    // Encoded in place into the text's own buffer; EVP_EncodeBlock ends it with the zero the string keeps anyway.
    std::string text(4 * ((static_cast<size_t>(length) + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data, length);
    return Root::CString(std::move(text));
}

Root::CString CBase64::Encode(const Root::CString& text)
{
    return Encode(reinterpret_cast<const unsigned char*>(text.GetBuffer()), static_cast<int>(text.GetBufferSize()));
}

bool CBase64::Decode(const Root::CString& text, unsigned char** out, int& length)
{
    const char* input = text.GetBuffer();
    const size_t size = text.GetBufferSize();
    if (!out || size % 4 != 0 || !IsAscii(input, size))
        return false;
    if (size > 0 && !*out)
        return false;

    const size_t groups = size / 4;
    int padding = 0;
    for (size_t g = 0; g < groups; ++g)
    {
        const char* group = input + 4 * g;
        if (!ValidPadding(group, g + 1 == groups))
            return false;
        const int p[4] = {POS(group[0]), POS(group[1]), group[2] == kPad ? 0 : POS(group[2]),
                          group[3] == kPad ? 0 : POS(group[3])};
        unsigned char* bytes = *out + 3 * g;
        bytes[0] = static_cast<unsigned char>(p[0] << 2 | p[1] >> 4);
        if (group[2] != kPad)
            bytes[1] = static_cast<unsigned char>((p[1] & 15) << 4 | p[2] >> 2);
        if (group[3] != kPad)
            bytes[2] = static_cast<unsigned char>((p[2] & 3) << 6 | p[3]);
        padding = (group[2] == kPad) + (group[3] == kPad);
    }
    length = static_cast<int>(3 * groups) - padding;
    return true;
}

Root::CString CBase64::Decode(const Root::CString& text)
{
    std::vector<unsigned char> buffer(text.GetBufferSize() / 4 * 3 + 1, 0);
    unsigned char* out = buffer.data();
    int length = 0;
    if (!Decode(text, &out, length))
        return Root::CString();
    // The text ends at the first zero byte.
    return Root::CString(reinterpret_cast<const char*>(buffer.data()), length);
}

int CBase64::POS(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == kPad)
        return -1;
    return 0;
}
}  // namespace Library
