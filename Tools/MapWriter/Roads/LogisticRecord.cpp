/*
 * Encodes a logistics record as flags, a count byte and its entries, whose length varies because
 * the time domain is written only when present.
 */
#include "MapWriter/Roads/LogisticRecord.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeLogisticRecord(const LogisticRecord& record)
{
    if (record.entries.size() > 255)
        throw std::invalid_argument("logistics record: more than 255 entries");
    Bytes out;
    AppendLittleEndian(out, record.flags);
    out.push_back(record.count.value_or(static_cast<uint8_t>(record.entries.size())));
    for (const LogisticEntry& entry : record.entries)
    {
        // Each limit is the width of a packed field; a larger value would spill into the bits next
        // to it.
        if (entry.type > 0x7F || entry.direction > 3 || entry.value > 0x3FFFFFFF)
            throw std::invalid_argument("logistics entry: type, direction or value too wide");
        // The top bit tells that a time domain follows the entry.
        out.push_back(static_cast<uint8_t>(entry.type | (entry.timeDomain ? 0x80 : 0)));
        AppendLittleEndian(out, entry.vehicles);
        // Direction 2 with value 5 gives 0x80000005.
        AppendLittleEndian(out, static_cast<uint32_t>(entry.direction) << 30 | entry.value);
        if (entry.timeDomain)
            AppendLittleEndian(out, *entry.timeDomain);
    }
    return out;
}
}  // namespace MapWriter
