#include "Library/Source/Crypto/CBase64.h"

#include <openssl/evp.h>

#include <string>
#include <vector>

namespace Library
{
namespace
{
constexpr char kPad = '=';

// Padding only ends the text: "xx==" or "xxx=" as its last group.
bool ValidPadding(const char* group, bool last)
{
    if (group[0] == kPad || group[1] == kPad)
        return false;
    if (group[2] == kPad && group[3] != kPad)
        return false;
    return last || group[3] != kPad;
}

// The four 6-bit values of a group, those of its padding taken as 0. False for a character outside the
// alphabet, and for bits the padding drops that are not 0 (RFC 4648 3.5), so that no two texts decode alike.
bool ReadGroup(const char* group, int padding, int (&values)[4])
{
    for (int k = 0; k < 4; ++k)
    {
        values[k] = k < 4 - padding ? CBase64::POS(group[k]) : 0;
        if (values[k] < 0)
            return false;
    }
    const int droppedBits = padding == 2 ? values[1] & 0x0F : padding == 1 ? values[2] & 0x03 : 0;
    return droppedBits == 0;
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
    if (!out || size % 4 != 0)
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
        padding = (group[2] == kPad) + (group[3] == kPad);
        int p[4];
        if (!ReadGroup(group, padding, p))
            return false;
        unsigned char* bytes = *out + 3 * g;
        bytes[0] = static_cast<unsigned char>(p[0] << 2 | p[1] >> 4);
        if (padding < 2)
            bytes[1] = static_cast<unsigned char>((p[1] & 15) << 4 | p[2] >> 2);
        if (padding < 1)
            bytes[2] = static_cast<unsigned char>((p[2] & 3) << 6 | p[3]);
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
    return -1;
}
}  // namespace Library
