/*
 * Turns the signposts of a road guidance into the bytes of the sign file and a table of where each
 * road's record begins. SignTexts gathers the texts whose offsets the records need; EncodeSignFile
 * numbers the colour sets, writes the palette and appends one record per entry of the guidance's
 * signs. A first run with empty offsets only shows the places; the second run must get the same
 * guidance, because the places follow from it.
 */
#include "MapBuilder/Output/SignFile.h"

#include "MapBuilder/Output/RoadNames.h"
#include "MapWriter/Signs/SignRecord.h"

#include <set>
#include <stdexcept>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kDestinationInfo = 2;
constexpr uint8_t kExitInfo = 3;
constexpr size_t kMaxPaletteEntries = 254;

// Bits 4-7 the line's kind, bits 1-2 what it informs of; bit 0 clear: every line a line of its own.
uint8_t FlagsOf(const SignLine& line)
{
    // An exit line of type 1 gives 1 << 4 | 3 << 1 = 22, a destination line of the same type 20.
    return static_cast<uint8_t>(static_cast<uint8_t>(line.type) << 4 | (line.exit ? kExitInfo : kDestinationInfo) << 1);
}

std::map<SignColours, uint8_t> PaletteOf(const RoadGuidance& guidance)
{
    std::set<SignColours> colours;
    for (const RoadSigns& road : guidance.signs)
    {
        for (const Signpost& sign : road.signposts)
        {
            if (sign.colours)
                colours.insert(*sign.colours);
        }
    }
    if (colours.size() > kMaxPaletteEntries)
        throw std::runtime_error("the signposts have " + std::to_string(colours.size()) +
                                 " colour sets; a sign file's palette holds 254");
    // Indices start at 1 because a record uses 0 for a sign without colours. They follow the set's
    // sorted order, so the same guidance gets the same indices in each run.
    std::map<SignColours, uint8_t> palette;
    for (const SignColours& entry : colours)
        palette.emplace(entry, static_cast<uint8_t>(palette.size() + 1));
    return palette;
}

uint32_t OffsetOf(const std::map<std::string, uint32_t>& offsets, const std::string& text)
{
    const auto found = offsets.find(text);
    // A text missing from the map yields 0 instead of an error, which lets the placing run pass an
    // empty map.
    return found == offsets.end() ? 0 : found->second;
}
}  // namespace

std::vector<std::string> SignTexts(const RoadGuidance& guidance)
{
    std::set<std::string> texts;
    for (const RoadSigns& road : guidance.signs)
    {
        for (const Signpost& sign : road.signposts)
        {
            for (const SignLine& line : sign.lines)
                texts.insert(line.text);
        }
    }
    return {texts.begin(), texts.end()};
}

SignFile EncodeSignFile(const RoadGuidance& guidance, size_t roadCount,
                        const std::map<std::string, uint32_t>& textOffsets, const std::vector<uint32_t>& roadOffsets)
{
    const std::map<SignColours, uint8_t> palette = PaletteOf(guidance);
    std::map<uint8_t, MapWriter::SignColours> entries;
    for (const auto& [colours, index] : palette)
        entries[index] = {colours.background, colours.border, colours.text};
    SignFile file{MapWriter::EncodeSignPalette(entries), std::vector<uint32_t>(roadCount, kNoSideRecord)};
    // A record never lies at 0: the palette's first byte is no entry's.
    if (file.content.empty())
        file.content.push_back(0);
    for (const RoadSigns& road : guidance.signs)
    {
        std::vector<MapWriter::Signpost> signposts;
        for (const Signpost& sign : road.signposts)
        {
            MapWriter::Signpost& record = signposts.emplace_back();
            // Once filled, roadOffsets must have an entry for each road a sign leads to.
            for (const uint32_t to : sign.toRoads)
                record.roadOffsets.push_back(roadOffsets.empty() ? 0 : roadOffsets[to]);
            for (const SignLine& line : sign.lines)
                record.lines.push_back({FlagsOf(line), line.pictogram, OffsetOf(textOffsets, line.text)});
            record.paletteIndex = sign.colours ? palette.at(*sign.colours) : 0;
        }
        // Taken before the append, so it is the position of the record's first byte; road.road
        // must lie below roadCount.
        file.signOffsets[road.road] = static_cast<uint32_t>(file.content.size());
        MapWriter::AppendBytes(file.content, MapWriter::EncodeSignRecord(signposts, MapWriter::ESignColours::Palette));
    }
    return file;
}
}  // namespace MapBuilder
