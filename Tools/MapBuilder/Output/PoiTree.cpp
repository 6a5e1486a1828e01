/*
 * Prepares POI texts for the record limits and encodes the POIs as one file with two trees.
 * KeepStorablePoiTexts changes the POIs in place and has to run before EncodePoiTree, which copies
 * texts into the entries without checking them. The encoding tiles the same POIs twice, once
 * finely and once coarsely, and puts both sets of tiles into one list. The offsets returned by POI
 * are read back from the fine tiles, by repeating the grouping by category that built them.
 */
#include "MapBuilder/Output/PoiTree.h"

#include "MapBuilder/Output/PoiTiling.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Poi/PoiFile.h"

#include <utf8.h>

#include <algorithm>
#include <map>

namespace MapBuilder
{
namespace
{
constexpr size_t kMaxDetailEntries = MapWriter::PoiRecordLayout::kMaxDetailEntries;

bool Storable(const std::string& text)
{
    return text.size() <= MapWriter::NameRecordLayout::kMaxEightBitBytes && utf8::is_valid(text.begin(), text.end());
}

// Names past the first go into the detail entries ahead of the other details, the order
// KeepStorablePoiTexts counts on when it shares out the room.
MapWriter::PoiEntry EntryOf(const Poi& poi)
{
    MapWriter::PoiEntry entry;
    entry.category = poi.category;
    entry.x = poi.position.x;
    entry.y = poi.position.y;
    if (!poi.names.empty())
        entry.name = poi.names.front().text;
    if (!poi.brand.empty())
        entry.brandName = poi.brand;
    for (size_t name = 1; name < poi.names.size(); ++name)
        entry.detail.push_back({static_cast<uint8_t>(MapReader::EPoiAttribute::AltName), poi.names[name].text});
    for (const auto& [attribute, text] : poi.details)
        entry.detail.push_back({attribute, text});
    return entry;
}

MapWriter::PoiTile TileOf(const std::vector<Poi>& pois, const std::vector<uint32_t>& held)
{
    // The ordered map gives blocks by ascending category, and each block keeps the order of held;
    // EncodePoiTree relies on both to find the records again.
    std::map<uint16_t, MapWriter::PoiCategoryBlock> blocks;
    for (const uint32_t poi : held)
    {
        MapWriter::PoiCategoryBlock& block = blocks[pois[poi].category];
        block.category = pois[poi].category;
        block.pois.push_back(EntryOf(pois[poi]));
    }
    MapWriter::PoiTile tile;
    for (auto& [category, block] : blocks)
        tile.blocks.push_back(std::move(block));
    return tile;
}
}  // namespace

void KeepStorablePoiTexts(std::vector<Poi>& pois, Skipped& skipped)
{
    // Tests a text and counts a refusal in one step, so each text must pass through here only
    // once.
    const auto refused = [&skipped](const std::string& text, const char* what)
    {
        const bool refuse = !Storable(text);
        if (refuse)
            ++skipped.tags[std::string(what) + " (no room)"];
        return refuse;
    };
    for (Poi& poi : pois)
    {
        // When the first name is refused, the next one left moves to the front and becomes the
        // POI's main name.
        std::erase_if(poi.names, [&refused](const Name& name) { return refused(name.text, "name"); });
        std::erase_if(poi.details, [&refused](const auto& detail) { return refused(detail.second, "detail"); });
        if (refused(poi.brand, "brand"))
            poi.brand.clear();
        // The names past the first and the details share the detail record's entries, the names first.
        const size_t furtherNames = poi.names.empty() ? 0 : poi.names.size() - 1;
        // The min keeps the unsigned subtraction from wrapping when the further names alone exceed
        // the limit; the room is then zero.
        const size_t room = kMaxDetailEntries - std::min(kMaxDetailEntries, furtherNames);
        if (poi.details.size() > room)
        {
            // Counted before the resize, while the surplus can still be read from the size; the
            // details at the end are the ones dropped.
            skipped.tags["detail (no room)"] += poi.details.size() - room;
            poi.details.resize(room);
        }
    }
}

PoiTree EncodePoiTree(const std::vector<Poi>& pois)
{
    const PoiTiling local = TilePois(pois, kLocalTilePois);
    const PoiTiling global = TilePois(pois, kGlobalTilePois);
    MapWriter::PoiFile file;
    file.localRect = local.rect;
    file.globalRect = global.rect;
    file.localTree = local.tree;
    std::vector<uint32_t> globalTiles;
    for (const std::vector<uint32_t>& tile : local.tiles)
        file.tiles.push_back(TileOf(pois, tile));
    for (const std::vector<uint32_t>& tile : global.tiles)
    {
        // The global tiles follow the local ones in the shared list: after three local tiles,
        // global tile 0 is file tile 3. The tree's leaf payloads are rewritten to match, while the
        // local tree's already fit.
        globalTiles.push_back(static_cast<uint32_t>(file.tiles.size()));
        file.tiles.push_back(TileOf(pois, tile));
    }
    file.globalTree = MapWriter::WithLeafPayloads(global.tree, globalTiles);
    const MapWriter::WrittenPoiFile written = MapWriter::EncodePoiFile(file);

    PoiTree encoded;
    encoded.content = written.content;
    encoded.recordOffsets.resize(pois.size());
    // Local tiles were added first, so a local tile's index is also its index in written.tiles.
    for (size_t tile = 0; tile < local.tiles.size(); ++tile)
    {
        // The blocks follow the categories' order, the records within a block the tile's.
        std::map<uint16_t, std::vector<uint32_t>> byCategory;
        for (const uint32_t poi : local.tiles[tile])
            byCategory[pois[poi].category].push_back(poi);
        size_t block = 0;
        for (const auto& [category, held] : byCategory)
        {
            for (size_t record = 0; record < held.size(); ++record)
                encoded.recordOffsets[held[record]] = written.tiles[tile].recordOffsets[block][record];
            ++block;
        }
    }
    return encoded;
}
}  // namespace MapBuilder
