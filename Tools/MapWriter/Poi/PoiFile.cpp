#include "MapWriter/Poi/PoiFile.h"

#include "MapWriter/Names/NameFile.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr uint32_t kFileHeaderEnd = 52;
constexpr uint32_t kTileHeaderSize = 16;
constexpr uint32_t kRecordSize = 26;
constexpr int32_t kTableIndex = int32_t(0x80000000);
constexpr uint32_t kPlainLanguageRecordSize = 11;

uint32_t Position(const Bytes& out)
{
    return static_cast<uint32_t>(out.size());
}

// The name records of one tile and the index array of its multilingual table.
class TileNames
{
public:
    explicit TileNames(uint32_t start) : m_start(start) {}

    // The record's offset.
    int32_t Add(const std::string& text)
    {
        const uint32_t offset = m_start + Position(m_records);
        AppendBytes(m_records, EncodeNameRecord({7, text, ENameEncoding::EightBit}));
        return static_cast<int32_t>(offset);
    }
    // An index through the table.
    int32_t AddIndexed(const std::string& text)
    {
        m_indexed.push_back(static_cast<uint32_t>(Add(text)));
        return kTableIndex | static_cast<int32_t>(m_indexed.size() - 1);
    }
    uint32_t TableOffset() const { return m_start + Position(m_records); }
    // The records, then the table; the details follow it.
    Bytes Encode() const
    {
        Bytes out = m_records;
        const uint32_t arrayOffset = TableOffset() + 1 + kPlainLanguageRecordSize;
        NameLanguage english{"eng", 1, std::vector<size_t>(m_indexed.size())};
        AppendBytes(out, EncodeMultilangRecords({english}, {arrayOffset}, ENameTableLayout::Plain));
        for (const uint32_t record : m_indexed)
            AppendLittleEndian<uint32_t>(out, record);
        return out;
    }
    uint32_t End() const
    {
        return TableOffset() + 1 + kPlainLanguageRecordSize + 4 * static_cast<uint32_t>(m_indexed.size());
    }

private:
    uint32_t m_start;
    Bytes m_records;
    std::vector<uint32_t> m_indexed;
};

Bytes EncodeDetail(const PoiEntry& poi, TileNames& names)
{
    if (poi.rawDetail)
        return *poi.rawDetail;
    if (poi.detail.size() > PoiRecordLayout::kMaxDetailEntries)
        throw std::invalid_argument("a POI detail record of more than 255 entries");
    Bytes out{static_cast<unsigned char>(poi.detail.size())};
    for (const PoiDetailEntry& entry : poi.detail)
    {
        out.push_back(entry.attribute);
        const auto* number = std::get_if<int32_t>(&entry.value);
        AppendLittleEndian<int32_t>(out, number ? *number : names.Add(std::get<std::string>(entry.value)));
    }
    return out;
}

struct EncodedTile
{
    Bytes bytes;
    WrittenPoiTile written;
};

EncodedTile EncodeTile(const PoiTile& tile, uint32_t position)
{
    EncodedTile encoded;
    encoded.written.offset = position;
    uint32_t blocksEnd = position + kTileHeaderSize;
    std::vector<uint32_t> blockOffsets;
    for (const PoiCategoryBlock& block : tile.blocks)
    {
        blockOffsets.push_back(blocksEnd);
        blocksEnd += kRecordSize * static_cast<uint32_t>(block.pois.size()) + Position(block.trailing);
    }
    const uint32_t tableOffset = blocksEnd;
    const uint32_t namesStart = tableOffset + 2 + 6 * static_cast<uint32_t>(tile.blocks.size());

    // Names first, so that records can name them; details after the table, so their offsets wait for its end.
    TileNames names(namesStart);
    struct TNamed
    {
        int32_t name;
        int32_t brandName;
    };
    std::vector<std::vector<TNamed>> named;
    for (const PoiCategoryBlock& block : tile.blocks)
    {
        named.emplace_back();
        for (const PoiEntry& poi : block.pois)
            named.back().push_back(
                {poi.name ? names.AddIndexed(*poi.name) : -1, poi.brandName ? names.Add(*poi.brandName) : -1});
    }
    std::vector<Bytes> details;
    for (const PoiCategoryBlock& block : tile.blocks)
        for (const PoiEntry& poi : block.pois)
            details.push_back(poi.detail.empty() && !poi.rawDetail ? Bytes() : EncodeDetail(poi, names));
    encoded.written.tableOffset = names.TableOffset();

    Bytes& out = encoded.bytes;
    AppendLittleEndian<uint32_t>(out, tile.recordsEnd.value_or(blocksEnd));
    AppendLittleEndian<uint32_t>(out, names.TableOffset());
    AppendLittleEndian<uint32_t>(out, 0);
    AppendLittleEndian<uint32_t>(out, tableOffset);

    uint32_t detailAt = names.End();
    size_t poiIndex = 0;
    for (size_t b = 0; b < tile.blocks.size(); ++b)
    {
        encoded.written.recordOffsets.emplace_back();
        for (size_t p = 0; p < tile.blocks[b].pois.size(); ++p, ++poiIndex)
        {
            const PoiEntry& poi = tile.blocks[b].pois[p];
            encoded.written.recordOffsets.back().push_back(position + Position(out));
            uint32_t detailOffset = 0;
            if (!details[poiIndex].empty())
            {
                detailOffset = detailAt;
                encoded.written.detailOffsets.push_back(detailAt);
                detailAt += Position(details[poiIndex]);
            }
            AppendLittleEndian<uint16_t>(out, poi.category);
            AppendLittleEndian<int32_t>(out, named[b][p].brandName);
            AppendLittleEndian<int32_t>(out, named[b][p].name);
            AppendLittleEndian<uint32_t>(out, detailOffset);
            AppendLittleEndian<int32_t>(out, poi.x);
            AppendLittleEndian<int32_t>(out, poi.y);
            AppendLittleEndian<int16_t>(out, poi.dx);
            AppendLittleEndian<int16_t>(out, poi.dy);
        }
        AppendBytes(out, tile.blocks[b].trailing);
    }
    AppendLittleEndian<int16_t>(out, tile.categoryCount.value_or(static_cast<int16_t>(tile.blocks.size())));
    for (size_t b = 0; b < tile.blocks.size(); ++b)
    {
        AppendLittleEndian<uint16_t>(out, tile.blocks[b].category);
        AppendLittleEndian<uint32_t>(out, tile.blocks[b].blockOffset.value_or(blockOffsets[b]));
    }
    AppendBytes(out, names.Encode());
    for (const Bytes& detail : details)
        AppendBytes(out, detail);
    return encoded;
}

void CheckLeaves(const KdNode& node, size_t tileCount)
{
    if (node.children.empty() && node.payload >= tileCount)
        throw std::invalid_argument("a POI tree leaf names a tile that does not exist");
    for (const KdNode& child : node.children)
        CheckLeaves(child, tileCount);
}

// The words of a tree whose leaves name tiles by index; none for an absent tree.
std::vector<uint32_t> TreeWords(const std::optional<KdNode>& tree, const std::vector<uint32_t>& tileOffsets,
                                std::optional<size_t> wordCount)
{
    if (!tree)
        return {};
    CheckLeaves(*tree, tileOffsets.size());
    return EncodeKdTree(WithLeafPayloads(*tree, tileOffsets), wordCount);
}
}  // namespace

WrittenPoiFile EncodePoiFile(const PoiFile& file)
{
    // The trees' sizes do not depend on the tile offsets their leaves get.
    const std::vector<uint32_t> indexes(file.tiles.size());
    const size_t localWords = TreeWords(file.localTree, indexes, file.localWordCount).size();
    const size_t globalWords = TreeWords(file.globalTree, indexes, file.globalWordCount).size();
    const uint32_t globalStart = kFileHeaderEnd + 4 * static_cast<uint32_t>(localWords);
    const uint32_t treeEnd = globalStart + 4 * static_cast<uint32_t>(globalWords);

    WrittenPoiFile written;
    written.treeEndOffset = treeEnd;
    Bytes tiles;
    std::vector<uint32_t> tileOffsets;
    for (const PoiTile& tile : file.tiles)
    {
        EncodedTile encoded = EncodeTile(tile, treeEnd + Position(tiles));
        tileOffsets.push_back(encoded.written.offset);
        written.tiles.push_back(std::move(encoded.written));
        AppendBytes(tiles, encoded.bytes);
    }

    Bytes& out = written.content;
    out = EncodeChunkHeader(file.chunk);
    AppendBounds(out, file.localRect);
    AppendBounds(out, file.globalRect);
    AppendLittleEndian<uint32_t>(out, file.localTreeOffset.value_or(kFileHeaderEnd));
    AppendLittleEndian<uint32_t>(out, file.globalTreeOffset.value_or(globalStart));
    AppendLittleEndian<uint32_t>(out, file.treeEndOffset.value_or(treeEnd));
    AppendBytes(out, KdTreeBytes(TreeWords(file.localTree, tileOffsets, file.localWordCount)));
    AppendBytes(out, KdTreeBytes(TreeWords(file.globalTree, tileOffsets, file.globalWordCount)));
    AppendBytes(out, tiles);
    return written;
}
}  // namespace MapWriter
