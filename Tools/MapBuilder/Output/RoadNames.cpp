/*
 * Turns the network's texts into two files and returns where their records lie. EncodeRoadNames
 * gathers the distinct pairs of language and text in a sorted map, numbers and encodes them, then
 * walks the roads again to pack their offsets into side-data words. KeepStorableNames has to run
 * on the same network and centres first, as the encoder tests only the streets of lone houses for
 * length. The vectors of the result run parallel to the roads, centres and houses given.
 */
#include "MapBuilder/Output/RoadNames.h"

#include "MapReader/Source/MapReader/MMFLanguages.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Roads/SideData.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace MapBuilder
{
namespace
{
constexpr uint32_t kNoSideData = 0xFFFFFFFF;
constexpr uint8_t kRomanScript = 1;

bool IsAscii(const std::string& text)
{
    // Where char is signed, a byte of 0x80 or more would be negative without the cast and pass as
    // ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ASCII as 8-bit text, anything else as UTF-16.
MapWriter::ENameEncoding EncodingOf(const std::string& text)
{
    return IsAscii(text) ? MapWriter::ENameEncoding::EightBit : MapWriter::ENameEncoding::Utf16;
}

}  // namespace

bool IsStorableName(const Name& name)
{
    // This has to come first, as utf8to16 throws on malformed text.
    if (!utf8::is_valid(name.text.begin(), name.text.end()))
        return false;
    if (EncodingOf(name.text) == MapWriter::ENameEncoding::EightBit)
        return name.text.size() <= MapWriter::NameRecordLayout::kMaxEightBitBytes;
    // The limit counts UTF-16 units: "é" is two bytes but one unit, a character past U+FFFF four
    // bytes and two units.
    std::u16string units;
    utf8::utf8to16(name.text.begin(), name.text.end(), std::back_inserter(units));
    return units.size() <= MapWriter::NameRecordLayout::kMaxUtf16Units;
}

namespace
{
uint8_t LanguageId(const std::string& code)
{
    const uint8_t id = CMMFLanguages::m_Langs.GetLangID(Root::CString(code.c_str()));
    // Languages without an id share 0, yet keep records of their own, since those go by the code.
    return id == CMMFLanguages::kUnknownId ? 0 : id;
}
}  // namespace

void KeepStorableNames(RoadNetwork& network, std::vector<CityCentre>& centres, Skipped& skipped)
{
    const auto unstorable = [&skipped](const CityCentre& centre)
    {
        // Counting in the predicate works because remove_if calls it exactly once per centre.
        const bool refused = !IsStorableName({std::string(kPlainNameLanguage), centre.name});
        if (refused)
            ++skipped.tags["name (no room)"];
        return refused;
    };
    centres.erase(std::remove_if(centres.begin(), centres.end(), unstorable), centres.end());
    for (Road& road : network.roads)
    {
        std::vector<Name> kept;
        for (Name& name : road.names)
        {
            // The limit is held against the names kept so far, so a refused one takes no place:
            // with room for six, seven names of which the second is too long keep the other six.
            if (kept.size() < MapWriter::SideDataLayout::kMaxStreetNames && IsStorableName(name))
                kept.push_back(std::move(name));
            else
                ++skipped.tags["name (no room)"];
        }
        road.names = std::move(kept);
        if (!road.roadNumbers.empty() && !IsStorableName({std::string(kPlainNameLanguage), road.roadNumbers}))
        {
            road.roadNumbers.clear();
            ++skipped.tags["ref (no room)"];
        }
    }
}

RoadNames EncodeRoadNames(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                          const std::vector<uint32_t>& logisticOffsets, const std::vector<std::string>& texts,
                          const std::vector<uint32_t>& signOffsets, const std::vector<uint32_t>& laneOffsets)
{
    // Language and text to index in the name file, zero until all keys are in. The sorted keys
    // make the order of the records independent of the order of the roads.
    std::map<std::pair<std::string, std::string>, size_t> recordOf;
    for (const Road& road : network.roads)
    {
        for (const Name& name : road.names)
            recordOf.emplace(std::make_pair(name.language, name.text), 0);
    }
    const auto plain = [](const std::string& text) { return std::make_pair(std::string(kPlainNameLanguage), text); };
    for (const Road& road : network.roads)
    {
        if (!road.roadNumbers.empty())
            recordOf.emplace(plain(road.roadNumbers), 0);
    }
    for (const CityCentre& centre : centres)
        recordOf.emplace(plain(centre.name), 0);
    for (const House& house : network.houses)
    {
        recordOf.emplace(plain(house.number), 0);
        if (house.alone && IsStorableName({std::string(kPlainNameLanguage), house.street}))
            recordOf.emplace(plain(house.street), 0);
    }
    for (const std::string& text : texts)
        recordOf.emplace(plain(text), 0);
    MapWriter::NameFile file;
    std::map<std::string, MapWriter::NameLanguage> languages;
    for (auto& [name, record] : recordOf)
    {
        // record refers into the map, so the lookups below read this index.
        record = file.records.size();
        file.records.push_back({LanguageId(name.first), name.second, EncodingOf(name.second)});
        MapWriter::NameLanguage& language = languages[name.first];
        language.code = name.first;
        language.script = kRomanScript;
        language.names.push_back(record);
    }
    for (auto& [code, language] : languages)
        file.languages.push_back(std::move(language));
    const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(file);

    RoadNames names;
    names.nameFile = written.content;
    // Names, then the lane, sign and logistics records: the words in the order of their tags.
    std::map<std::vector<uint32_t>, uint32_t> recordAt;  // by the words, each tag and value
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        std::vector<uint32_t> offsets;
        std::vector<MapWriter::SideDataWord> words;
        std::vector<uint32_t> key;
        const auto add = [&words, &key](uint8_t tag, uint32_t value, const char* what)
        {
            // A larger value would run into the tag in the top four bits.
            if (value > MapWriter::SideDataLayout::kMaxValue)
                throw std::runtime_error(std::string("the ") + what + " outgrows the 28 bits of a side-data word");
            words.push_back({tag, value});
            // Tag 3 with value 0x10 gives 0x30000010, so equal keys mean the same words in the
            // same order.
            key.push_back(uint32_t{tag} << 28 | value);
        };
        for (const Name& name : network.roads[road].names)
        {
            offsets.push_back(written.recordOffsets[recordOf.at({name.language, name.text})]);
            add(MapWriter::kStreetNameTag, offsets.back(), "name file");
        }
        names.nameOffsets.push_back(offsets);
        const std::string& numbers = network.roads[road].roadNumbers;
        names.roadNumberOffsets.push_back(numbers.empty() ? kNoSideRecord
                                                          : written.recordOffsets[recordOf.at(plain(numbers))]);
        if (!numbers.empty())
            add(MapWriter::kFurtherNameTag, names.roadNumberOffsets.back(), "name file");
        if (!laneOffsets.empty() && laneOffsets[road] != kNoSideRecord)
            add(MapWriter::kLanesTag, laneOffsets[road], "sign file");
        if (!signOffsets.empty() && signOffsets[road] != kNoSideRecord)
            add(MapWriter::kSignpostsTag, signOffsets[road], "sign file");
        if (!logisticOffsets.empty() && logisticOffsets[road] != kNoLogistics)
            add(MapWriter::kLogisticTag, logisticOffsets[road], "logistics file");
        if (words.empty())
        {
            // The other vectors by road have their entry already; this one needs its own before
            // the loop goes on.
            names.complexOffsets.push_back(kNoSideData);
            continue;
        }
        // The size before the append is where a new record starts. For a known key emplace keeps
        // the older offset, so a second road with the same words gets the first one's record and
        // the file does not grow.
        const auto [found, added] = recordAt.emplace(key, static_cast<uint32_t>(names.sideData.size()));
        if (added)
            MapWriter::AppendBytes(names.sideData, MapWriter::EncodeSideDataRecord(words));
        names.complexOffsets.push_back(found->second);
    }
    for (const CityCentre& centre : centres)
        names.centreNameOffsets.push_back(written.recordOffsets[recordOf.at(plain(centre.name))]);
    for (const House& house : network.houses)
    {
        names.houseNameOffsets.push_back(written.recordOffsets[recordOf.at(plain(house.number))]);
        // A lone house's street may have no record, so this uses find; at would throw.
        const auto street = house.alone ? recordOf.find(plain(house.street)) : recordOf.end();
        names.houseStreetOffsets.push_back(street != recordOf.end() ? written.recordOffsets[street->second]
                                                                    : kNoSideRecord);
    }
    for (const std::string& text : texts)
        names.textOffsets[text] = written.recordOffsets[recordOf.at(plain(text))];
    return names;
}
}  // namespace MapBuilder
