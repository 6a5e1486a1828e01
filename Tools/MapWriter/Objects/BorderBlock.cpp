#include "MapWriter/Objects/BorderBlock.h"

namespace MapWriter
{
namespace
{
constexpr uint32_t kSignature = 0x424F4E44;
}  // namespace

Bytes EncodeBorderBlock(const BorderBlock& block, uint32_t position)
{
    Bytes records;
    for (const Border& border : block.borders)
    {
        AppendLittleEndian(records, border.type);
        AppendLittleEndian(records, border.vertexCount.value_or(static_cast<uint32_t>(border.vertices.size())));
        AppendDeltaPolyline(records, border.vertices);
    }
    Bytes out;
    AppendLittleEndian(out, block.signature.value_or(kSignature));
    AppendLittleEndian(out, block.recordCount.value_or(static_cast<uint32_t>(block.borders.size())));
    AppendLittleEndian(out, position);
    AppendLittleEndian(out, block.rangeEnd.value_or(position + 16 + static_cast<uint32_t>(records.size())));
    AppendBytes(out, records);
    return out;
}
}  // namespace MapWriter
