#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace DeviceIdentifier
{
using Uuid = std::array<uint8_t, 16>;

// A random (version 4) UUID; empty when the system has no randomness to give.
std::optional<Uuid> NewUuid();

// The vendor identifier of this installation as upper-case UUID text: made once and kept among the stored
// values, so it survives restarts; empty when no UUID could be made.
std::string VendorIdentifier();

// "I", the MD5 digest of the input as text (a byte that is the code of an ASCII letter or digit as that
// character in upper case, any other byte as two hexadecimal digits), two check characters; O and o become
// X and 0 becomes Y, so that nothing reads ambiguously. Empty when the digest cannot be computed.
std::string FromVendorIdentifier(std::string_view vendorIdentifier);
}  // namespace DeviceIdentifier
