/*
 * Encodes a road's address ranges, each as a flag byte followed by two numbers or two
 * length-prefixed texts. The entries are built in their own buffer first, because their total
 * length is written ahead of them.
 */
#include "MapWriter/Roads/AddressRecords.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
void AppendText(Bytes& out, const std::string& text)
{
    if (text.size() > UINT8_MAX)
        throw std::invalid_argument("address text longer than 255 bytes");
    out.push_back(static_cast<uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void AppendRange(Bytes& out, const AddressRange& range)
{
    // With only one text set, the entry is written as numbers.
    const bool text = range.firstText && range.lastText;
    // A left text range with scheme 2 and position 5 gives 1 + 4 + 8 + 80 = 93, or 0x5D. The masks
    // keep an oversized scheme or position out of its neighbours' bits.
    out.push_back(static_cast<uint8_t>((range.left ? 1 : 0) | (range.scheme & 3) << 1 | (text ? 8 : 0) |
                                       (range.position & 15) << 4));
    if (text)
    {
        AppendText(out, *range.firstText);
        AppendText(out, *range.lastText);
    }
    else
    {
        AppendLittleEndian(out, range.first);
        AppendLittleEndian(out, range.last);
    }
}
}  // namespace

Bytes EncodeAddressRecord(const AddressRecord& record)
{
    Bytes entries;
    for (const AddressRange& range : record.ranges)
        AppendRange(entries, range);
    // Applies to the true length even when entryLength replaces the stored one.
    if (entries.size() > UINT16_MAX)
        throw std::invalid_argument("address record longer than its length field holds");
    Bytes out;
    out.reserve(sizeof(uint16_t) + entries.size());
    AppendLittleEndian(out, record.entryLength.value_or(static_cast<uint16_t>(entries.size())));
    AppendBytes(out, entries);
    return out;
}
}  // namespace MapWriter
