#include "MapWriter/Names/PhonemeRecord.h"

namespace MapWriter
{
Bytes EncodePhonemeRecord(const std::optional<std::string>& text, ENameEncoding encoding)
{
    Bytes out{0};
    // The presence byte takes the place of a name record's language byte.
    AppendBytes(out, EncodeNameRecord({static_cast<uint8_t>(text ? 1 : 0), text.value_or(""), encoding}));
    return out;
}
}  // namespace MapWriter
