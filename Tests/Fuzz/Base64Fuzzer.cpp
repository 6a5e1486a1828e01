// Feeds arbitrary text to the Base64 decoder into a buffer of exactly the size it asks for, and the bytes to the
// encoder: it takes only text of the alphabet, what it decodes encodes to text that decodes the same, and what it
// encodes decodes back.
#include "Library/Source/Crypto/CBase64.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace
{
bool InAlphabet(const Root::CString& text)
{
    const std::string_view characters = text.GetBuffer();
    return characters.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
           std::string_view::npos;
}

// Decodes into a buffer of (length / 4) * 3 bytes; nothing when refused. A text it takes holds only the alphabet
// and padding.
bool Decode(const Root::CString& text, std::vector<unsigned char>& bytes)
{
    std::vector<unsigned char> buffer(text.GetBufferSize() / 4 * 3);
    unsigned char* out = buffer.data();
    int length = -1;
    if (!Library::CBase64::Decode(text, &out, length))
        return false;
    if (length < 0 || static_cast<size_t>(length) > buffer.size() || !InAlphabet(text))
        std::abort();
    bytes.assign(buffer.begin(), buffer.begin() + length);
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> decoded;
    std::vector<unsigned char> again;
    const Root::CString text(std::string(reinterpret_cast<const char*>(data), size).c_str());
    if (Decode(text, decoded) &&
        (!Decode(Library::CBase64::Encode(decoded.data(), static_cast<int>(decoded.size())), again) ||
         again != decoded))
        std::abort();

    const std::vector<unsigned char> plain(data, data + size);
    if (!Decode(Library::CBase64::Encode(plain.data(), static_cast<int>(plain.size())), again) || again != plain)
        std::abort();
    return 0;
}
