#include "MapWriter/Roads/SideData.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeSideDataRecord(const std::vector<SideDataWord>& words, bool closed)
{
    Bytes out;
    for (const SideDataWord& word : words)
    {
        if (word.tag > 15 || word.value > 0x0FFFFFFF)
            throw std::invalid_argument("side-data word: tag or value too wide");
        AppendLittleEndian(out, static_cast<uint32_t>(word.tag) << 28 | word.value);
    }
    if (closed)
        AppendLittleEndian(out, uint32_t{0});
    return out;
}
}  // namespace MapWriter
