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
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ASCII as 8-bit text, anything else as UTF-16.
MapWriter::ENameEncoding EncodingOf(const std::string& text)
{
    return IsAscii(text) ? MapWriter::ENameEncoding::EightBit : MapWriter::ENameEncoding::Utf16;
}

bool Storable(const Name& name)
{
    if (!utf8::is_valid(name.text.begin(), name.text.end()))
        return false;
    if (EncodingOf(name.text) == MapWriter::ENameEncoding::EightBit)
        return name.text.size() <= MapWriter::NameRecordLayout::kMaxEightBitBytes;
    std::u16string units;
    utf8::utf8to16(name.text.begin(), name.text.end(), std::back_inserter(units));
    return units.size() <= MapWriter::NameRecordLayout::kMaxUtf16Units;
}

uint8_t LanguageId(const std::string& code)
{
    const uint8_t id = CMMFLanguages::m_Langs.GetLangID(Root::CString(code.c_str()));
    return id == CMMFLanguages::kUnknownId ? 0 : id;
}
}  // namespace

void KeepStorableNames(RoadNetwork& network, std::vector<CityCentre>& centres, Skipped& skipped)
{
    const auto unstorable = [&skipped](const CityCentre& centre)
    {
        const bool refused = !Storable({std::string(kPlainNameLanguage), centre.name});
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
            if (kept.size() < MapWriter::SideDataLayout::kMaxStreetNames && Storable(name))
                kept.push_back(std::move(name));
            else
                ++skipped.tags["name (no room)"];
        }
        road.names = std::move(kept);
    }
}

RoadNames EncodeRoadNames(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                          const std::vector<uint32_t>& logisticOffsets)
{
    std::map<std::pair<std::string, std::string>, size_t> recordOf;
    for (const Road& road : network.roads)
    {
        for (const Name& name : road.names)
            recordOf.emplace(std::make_pair(name.language, name.text), 0);
    }
    const auto plain = [](const std::string& text) { return std::make_pair(std::string(kPlainNameLanguage), text); };
    for (const CityCentre& centre : centres)
        recordOf.emplace(plain(centre.name), 0);
    for (const House& house : network.houses)
        recordOf.emplace(plain(house.number), 0);
    MapWriter::NameFile file;
    std::map<std::string, MapWriter::NameLanguage> languages;
    for (auto& [name, record] : recordOf)
    {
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
    std::map<std::pair<std::vector<uint32_t>, uint32_t>, uint32_t> recordAt;
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        std::vector<uint32_t> offsets;
        for (const Name& name : network.roads[road].names)
            offsets.push_back(written.recordOffsets[recordOf.at({name.language, name.text})]);
        names.nameOffsets.push_back(offsets);
        const uint32_t logistics = logisticOffsets.empty() ? kNoLogistics : logisticOffsets[road];
        if (offsets.empty() && logistics == kNoLogistics)
        {
            names.complexOffsets.push_back(kNoSideData);
            continue;
        }
        const auto [found, added] =
            recordAt.emplace(std::make_pair(offsets, logistics), static_cast<uint32_t>(names.sideData.size()));
        if (added)
        {
            std::vector<MapWriter::SideDataWord> words;
            for (const uint32_t offset : offsets)
            {
                if (offset > MapWriter::SideDataLayout::kMaxValue)
                    throw std::runtime_error("the name file outgrows the 28 bits a road's name offset holds");
                words.push_back({MapWriter::kStreetNameTag, offset});
            }
            if (logistics != kNoLogistics)
            {
                if (logistics > MapWriter::SideDataLayout::kMaxValue)
                    throw std::runtime_error("the logistics file outgrows the 28 bits a road's record offset holds");
                words.push_back({MapWriter::kLogisticTag, logistics});
            }
            MapWriter::AppendBytes(names.sideData, MapWriter::EncodeSideDataRecord(words));
        }
        names.complexOffsets.push_back(found->second);
    }
    for (const CityCentre& centre : centres)
        names.centreNameOffsets.push_back(written.recordOffsets[recordOf.at(plain(centre.name))]);
    for (const House& house : network.houses)
        names.houseNameOffsets.push_back(written.recordOffsets[recordOf.at(plain(house.number))]);
    return names;
}
}  // namespace MapBuilder
