/*
 * Lays the file out in two passes, because the leaves must hold block positions that are known
 * just after the node arrays have been measured. The first pass encodes the trees for their sizes
 * and makes the blocks in turn; the second writes header, records, node arrays and blocks in that
 * same order.
 */
#include "MapWriter/Trees/TreeFile.h"

namespace MapWriter
{
namespace
{
constexpr size_t kHeaderSize = 32;
constexpr size_t kTreeRecordSize = 24;
}  // namespace

WrittenTreeFile EncodeTreeFile(const TreeFile& file)
{
    // The trees' word counts do not depend on the positions their leaves hold.
    size_t position = kHeaderSize + kTreeRecordSize * file.records.size();
    std::vector<size_t> nodePositions;
    for (const TreeFileRecord& record : file.records)
    {
        nodePositions.push_back(position);
        position += 4 * EncodeKdTree(record.tree).size();
    }
    WrittenTreeFile written;
    std::vector<Bytes> blocks;
    for (const auto& block : file.blocks)
    {
        // One record with a lone leaf puts its node array at 32 + 24 = 56 and the first block at
        // 56 + 4 = 60.
        written.blockPositions.push_back(static_cast<uint32_t>(position));
        blocks.push_back(block(static_cast<uint32_t>(position)));
        position += blocks.back().size();
    }

    Bytes& out = written.bytes;
    out.resize(8);
    AppendBounds(out, file.box);
    AppendLittleEndian<int32_t>(out, static_cast<int32_t>(kHeaderSize));
    AppendLittleEndian<int32_t>(out, file.recordCount.value_or(static_cast<int32_t>(file.records.size())));
    std::vector<std::vector<uint32_t>> trees;
    for (size_t r = 0; r < file.records.size(); ++r)
    {
        const TreeFileRecord& record = file.records[r];
        trees.push_back(EncodeKdTree(WithLeafPayloads(record.tree, written.blockPositions)));
        AppendBounds(out, record.region);
        // The position comes from the first pass, as the arrays are appended after the last
        // record.
        AppendLittleEndian<int32_t>(out, static_cast<int32_t>(nodePositions[r]));
        AppendLittleEndian<int32_t>(out, record.nodeSize.value_or(static_cast<int32_t>(4 * trees.back().size())));
    }
    for (const std::vector<uint32_t>& words : trees)
        AppendBytes(out, KdTreeBytes(words));
    for (const Bytes& block : blocks)
        AppendBytes(out, block);
    return written;
}
}  // namespace MapWriter
