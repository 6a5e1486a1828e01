/*
 * Escapes text in a single pass over its bytes, so a multi-byte UTF-8 character becomes several
 * escapes.
 */
#include "Library/Source/Codecs/Uri.h"

#include <string>

namespace Library::Uri
{
namespace
{
bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

Root::CString EncodeURIComponent(const Root::CString& text)
{
    static const char kDigits[] = "0123456789ABCDEF";
    const char* bytes = text.GetBuffer();
    std::string encoded;
    encoded.reserve(text.GetBufferSize());
    for (size_t i = 0; i < text.GetBufferSize(); ++i)
    {
        // The value must be unsigned: a negative char would give a negative index into kDigits.
        // Byte 0xE9 splits into 14 and 9 and is written as "%E9".
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (IsUnreserved(c))
        {
            encoded += static_cast<char>(c);
        }
        else
        {
            encoded += '%';
            encoded += kDigits[c >> 4];
            encoded += kDigits[c & 15];
        }
    }
    return Root::CString(std::move(encoded));
}
}  // namespace Library::Uri
