#include "PAL/Device/Internal/DeviceIdentifier.h"

#include "PAL/System/CLowSystem.h"

#include <mutex>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace
{
constexpr const char* kVendorIdentifierKey = "CLowDevice::VendorIdentifier";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsAsciiLetterOrDigit(uint8_t byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

void AppendHex(std::string& text, uint8_t byte)
{
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 15];
}

void ReplaceLookalikes(std::string& text)
{
    for (char& c : text)
    {
        if (c == 'O' || c == 'o')
            c = 'X';
        else if (c == '0')
            c = 'Y';
    }
}

std::string UuidText(const DeviceIdentifier::Uuid& uuid)
{
    std::string text;
    for (size_t i = 0; i < uuid.size(); ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        AppendHex(text, uuid[i]);
    }
    return text;
}
}  // namespace

namespace DeviceIdentifier
{
std::optional<Uuid> NewUuid()
{
    Uuid uuid;
    if (RAND_bytes(uuid.data(), static_cast<int>(uuid.size())) != 1)
        return std::nullopt;
    uuid[6] = uint8_t((uuid[6] & 0x0F) | 0x40);  // version 4: random
    uuid[8] = uint8_t((uuid[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    return uuid;
}

std::string VendorIdentifier()
{
    // Two first calls at once must not make two identifiers.
    static std::mutex creation;
    std::lock_guard lock(creation);
    std::string identifier = CLowSystem::SysLoadValue(kVendorIdentifierKey);
    if (!identifier.empty())
        return identifier;
    const std::optional<Uuid> uuid = NewUuid();
    if (!uuid)
        return {};
    identifier = UuidText(*uuid);
    CLowSystem::SysSaveValue(kVendorIdentifierKey, identifier);
    return identifier;
}

std::string FromVendorIdentifier(std::string_view vendorIdentifier)
{
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned digestSize = 0;
    if (EVP_Digest(vendorIdentifier.data(), vendorIdentifier.size(), digest, &digestSize, EVP_md5(), nullptr) != 1)
        return {};

    std::string identifier = "I";
    for (unsigned i = 0; i < digestSize; ++i)
    {
        const uint8_t byte = digest[i];
        if (IsAsciiLetterOrDigit(byte))
            identifier += static_cast<char>(byte >= 'a' ? byte - 'a' + 'A' : byte);
        else
            AppendHex(identifier, byte);
    }
    ReplaceLookalikes(identifier);

    int sum = 0;
    for (const char c : identifier)
        sum += static_cast<signed char>(c);
    std::string check;
    AppendHex(check, static_cast<uint8_t>((sum % 255 + 255) % 255));
    ReplaceLookalikes(check);
    return identifier + check;
}
}  // namespace DeviceIdentifier
