#pragma once

#include "MapWriter/Names/NameFile.h"

#include <optional>
#include <string>

// A record of the phoneme file: u8 not read, u8 presence (0: no text), then length byte and text as a name record
// has them.
namespace MapWriter
{
// Without text: presence 0 and an empty length byte.
Bytes EncodePhonemeRecord(const std::optional<std::string>& text, ENameEncoding encoding = ENameEncoding::EightBit);
}  // namespace MapWriter
