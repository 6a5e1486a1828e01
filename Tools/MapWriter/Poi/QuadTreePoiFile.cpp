#include "MapWriter/Poi/QuadTreePoiFile.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr size_t kHeaderAt = 8;
constexpr size_t kHeaderSize = 52;
constexpr uint32_t kPositionMask = 0x1FFFFFFF;
constexpr uint32_t kHasRecord = 0x20000000;
constexpr uint32_t kLeafRecord = 0x40000000;
constexpr uint32_t kPrefixed = 0x80000000;
constexpr uint32_t kNoNode = 0xFFFFFFFF;

uint32_t PositionWord(size_t position)
{
    if (position > kPositionMask)
        throw std::invalid_argument("quad-tree POI file: a position beyond 29 bits");
    return static_cast<uint32_t>(position);
}

class CWriter
{
public:
    CWriter(const QuadTreePoiFile& file, WrittenQuadTreePoiFile& written) : m_file(file), m_written(written) {}

    void Blocks()
    {
        for (const QuadTreePoiBlock& block : m_file.blocks)
        {
            m_written.blockOffsets.push_back(PositionWord(Out().size()));
            AppendLittleEndian(Out(), static_cast<uint16_t>(block.entries.size()));
            for (const uint16_t entry : block.entries)
                AppendLittleEndian(Out(), entry);
            AppendLittleEndian(Out(), block.recordCount.value_or(static_cast<uint32_t>(block.records.size())));
            std::vector<uint32_t>& offsets = m_written.recordOffsets.emplace_back();
            for (const QuadTreePoiRecord& record : block.records)
            {
                offsets.push_back(PositionWord(Out().size()));
                AppendRecord(record);
            }
        }
    }

    // The tables go first, so that the node words can be patched into them once the nodes are written.
    std::vector<uint32_t> Table(const std::vector<QuadTreePoiNode>& roots, size_t at)
    {
        std::vector<uint32_t> words;
        for (size_t k = 0; k < roots.size(); ++k)
        {
            words.push_back(Node(roots[k]));
            PutLittleEndian(Out(), at + 4 * k, words.back());
        }
        return words;
    }

private:
    Bytes& Out() { return m_written.content; }

    void AppendRecord(const QuadTreePoiRecord& record)
    {
        AppendLittleEndian(Out(), record.category);
        AppendLittleEndian(Out(), record.brandNameOffset);
        AppendLittleEndian(Out(), record.nameOffset);
        AppendLittleEndian(Out(), record.detailOffset);
        AppendLittleEndian(Out(), record.x);
        AppendLittleEndian(Out(), record.y);
        AppendLittleEndian(Out(), record.dx);
        AppendLittleEndian(Out(), record.dy);
    }

    uint32_t Reference(const QuadTreePoiReference& reference)
    {
        if (reference.block >= m_written.blockOffsets.size())
            throw std::invalid_argument("quad-tree POI file: a reference to no block");
        const uint32_t block = m_written.blockOffsets[reference.block];
        if (!reference.indirect)
            return block;
        // The block's position is the second word of an 8-byte slot.
        const uint32_t slot = PositionWord(Out().size());
        AppendLittleEndian(Out(), uint32_t{0});
        AppendLittleEndian(Out(), block);
        return kPrefixed | slot;
    }

    // Writes the node's record (and its children's) and returns its word.
    uint32_t Node(const QuadTreePoiNode& node)
    {
        switch (node.kind)
        {
        case QuadTreePoiNode::EKind::Empty:
            return kNoNode;
        case QuadTreePoiNode::EKind::Word:
            return node.word;
        case QuadTreePoiNode::EKind::Single:
            if (node.references.size() != 1)
                throw std::invalid_argument("quad-tree POI file: a single node needs one reference");
            return Reference(node.references[0]);
        case QuadTreePoiNode::EKind::Leaf:
            return Leaf(node);
        case QuadTreePoiNode::EKind::Inner:
            return Inner(node);
        }
        throw std::invalid_argument("quad-tree POI file: a node of no kind");
    }

    uint32_t RecordStart(const QuadTreePoiNode& node, uint32_t flags)
    {
        const uint32_t word = PositionWord(Out().size()) | kHasRecord | flags | (node.prefixed ? kPrefixed : 0);
        if (node.prefixed)
            AppendLittleEndian(Out(), uint32_t{0});
        return word;
    }

    uint32_t Leaf(const QuadTreePoiNode& node)
    {
        if (m_file.lastLevelCardinality < 0 || node.references.size() > size_t(m_file.lastLevelCardinality))
            throw std::invalid_argument("quad-tree POI file: a leaf with more references than the cardinality");
        std::vector<uint32_t> references;
        for (const QuadTreePoiReference& reference : node.references)
            references.push_back(Reference(reference));
        references.resize(size_t(m_file.lastLevelCardinality), kNoNode);
        const uint32_t word = RecordStart(node, kLeafRecord);
        for (const uint32_t reference : references)
            AppendLittleEndian(Out(), reference);
        return word;
    }

    uint32_t Inner(const QuadTreePoiNode& node)
    {
        if (node.children.size() != 4)
            throw std::invalid_argument("quad-tree POI file: an inner node needs four children");
        const uint32_t word = RecordStart(node, 0);
        const size_t at = Out().size();
        Out().resize(at + 16);
        for (size_t k = 0; k < 4; ++k)
            PutLittleEndian(Out(), at + 4 * k, Node(node.children[k]));
        return word;
    }

    const QuadTreePoiFile& m_file;
    WrittenQuadTreePoiFile& m_written;
};
}  // namespace

WrittenQuadTreePoiFile EncodeQuadTreePoiFile(const QuadTreePoiFile& file)
{
    if (file.chunkHeader.size() != kHeaderAt)
        throw std::invalid_argument("quad-tree POI file: the chunk header is not 8 bytes");
    WrittenQuadTreePoiFile written;
    Bytes& out = written.content;
    out = file.chunkHeader;
    const size_t tableAt = kHeaderAt + kHeaderSize;
    const size_t globalTableAt = tableAt + 4 * file.roots.size();
    const int32_t header[13] = {file.xCount,
                                file.yCount,
                                file.cellWidth,
                                file.cellHeight,
                                file.gridLeft,
                                file.gridBottom,
                                0,
                                0,
                                file.offset.value_or(static_cast<int32_t>(tableAt)),
                                file.globalOffset.value_or(static_cast<int32_t>(globalTableAt)),
                                0,
                                file.lastLevelCardinality,
                                0};
    for (const int32_t field : header)
        AppendLittleEndian(out, field);
    out.resize(globalTableAt + 4 * file.globalRoots.size());

    CWriter writer(file, written);
    writer.Blocks();
    written.rootWords = writer.Table(file.roots, tableAt);
    written.globalRootWords = writer.Table(file.globalRoots, globalTableAt);
    return written;
}
}  // namespace MapWriter
