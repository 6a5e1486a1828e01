#include "MapWriter/Objects/ExitBlock.h"

namespace MapWriter
{
namespace
{
constexpr uint32_t kHeaderSize = 16;
}  // namespace

Bytes EncodeExitBlock(const ExitBlock& block, uint32_t position)
{
    Bytes out;
    AppendLittleEndian(out, uint32_t{0});
    AppendLittleEndian(out, block.recordCount.value_or(static_cast<uint32_t>(block.exits.size())));
    AppendLittleEndian(out, uint32_t{0});
    AppendLittleEndian(out, block.firstRecordPosition.value_or(position + kHeaderSize + block.gap));
    out.resize(out.size() + block.gap, 0);
    for (const Exit& exit : block.exits)
    {
        AppendLittleEndian(out, exit.flags);
        AppendLittleEndian(out, exit.numberOffset);
        AppendLittleEndian(out, exit.nameOffset);
        AppendLittleEndian(out, exit.position.x);
        AppendLittleEndian(out, exit.position.y);
    }
    return out;
}
}  // namespace MapWriter
