/*
 * Reads the roads of one road tile once and deals each out to the render tiles its rectangle
 * meets, as street geometry and as positions of number shields. The name lists are matched to the
 * roads purely by counting, so the enumeration is reset first and skipped roads are counted too.
 * Each render tile has an index beside its result that remembers where a name or number text was
 * filed, so the searches through the records run once per text and tile. Number texts are taken
 * apart by ProcessRoadSign, which finds or appends the shield records.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/RoadNamesSplitting.h"

#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Map
{
namespace
{
using MapReader::IName;
using MapReader::NamesResult;

// The most characters a shield shows.
constexpr uint32_t kMaxShieldLength = 20;

// The street-name index of one extraction: a name on a road type.
struct StreetNameKey
{
    int32_t nameIndex;
    CRoadType::EType type;

    bool operator==(const StreetNameKey&) const = default;
};

struct StreetNameKeyHash
{
    // The index fills the upper 32 bits and the type the lower, so unequal keys give unequal
    // 64-bit values: index 2 with type 1 becomes 0x200000001.
    size_t operator()(const StreetNameKey& key) const
    {
        return std::hash<uint64_t>()(uint64_t(uint32_t(key.nameIndex)) << 32 | uint32_t(key.type));
    }
};

// What one render tile keeps while the roads are read: where each name's record is, and the records each
// road-number text names.
struct TileIndex
{
    // Positions, not pointers: appending to the tile's vectors may move the records, but since
    // nothing is removed while roads are read, a position stays right.
    std::unordered_map<StreetNameKey, size_t, StreetNameKeyHash> streetNames;
    // An empty list is kept as well, so a text that names no shield is neither parsed nor logged
    // again for this tile.
    std::unordered_map<int32_t, std::vector<std::ptrdiff_t>> roadSigns;
};

// The first entry of the type wins; null when there is none, which the caller treats as an error
// for street names but accepts for road numbers.
const NamesResult::NamesData* FirstOfType(const NamesResult& names, IName::ENameType type)
{
    for (const NamesResult::NamesData& data : names.m_names)
    {
        if (data.m_type == type)
            return &data;
    }
    return nullptr;
}

// Closed intervals: rectangles that only touch meet.
bool Touches(const Library::LONGRECT& tile, const Library::LONGRECT& road)
{
    return !(tile.lRight < road.lLeft || tile.lLeft > road.lRight || tile.lBottom > road.lTop ||
             tile.lTop < road.lBottom);
}

// The text at a road's index; an index outside the list names nothing.
int32_t CheckedIndex(const NamesResult::NamesData& data, size_t road)
{
    // Only the value read is checked here; road itself must lie inside m_roadNameIndexes, which
    // SplitRoadNames tests before it calls.
    const int32_t index = data.m_roadNameIndexes[road];
    return index >= 0 && size_t(index) < data.m_names.size() ? index : -1;
}

bool IsRoadElement(MapReader::TElementType::EType element)
{
    return element != MapReader::TElementType::Ferry && element != MapReader::TElementType::Railway;
}

void AddStreetName(RoadNamesTile& tile, TileIndex& index, const std::shared_ptr<Root::CStringHashKey>& name,
                   int32_t nameIndex, CRoadType::EType type, const MapReader::RoadGeometry& geometry)
{
    const StreetNameKey key{nameIndex, type};
    auto found = index.streetNames.find(key);
    if (found == index.streetNames.end())
    {
        // Another index of the same text joins its record; an equal hash alone is not the same name.
        size_t position = 0;
        // This search runs only when the key is new to the tile. If indexes 3 and 7 both hold the
        // same text, 7 finds the record made for 3 and from then on maps straight to it, so the
        // street is not split into two records.
        while (position < tile.streetNames.size() &&
               (*tile.streetNames[position].GetName() != *name || tile.streetNames[position].GetType() != type))
            ++position;
        if (position == tile.streetNames.size())
            tile.streetNames.emplace_back(name, type);
        found = index.streetNames.emplace(key, position).first;
    }
    tile.streetNames[found->second].AddGeometry(geometry);
}

// A "wcl" number reads "ISO-NAME": its country and the number itself; false when it does not.
bool SplitCountryNumber(const Root::CString& token, Library::CIso& iso, Root::CString& number)
{
    // The shortest text accepted has three code characters, the dash and one character of number.
    // "DEU-A8" splits into country DEU and number "A8".
    if (token.GetLength() < 5 || token.GetBuffer()[3] != '-')
        return false;
    const Root::Utf8Iterator afterCode = token.begin() + 3;
    try
    {
        // The constructor throws for a code it rejects, before anything is assigned, so a false
        // return leaves both iso and number as the caller set them.
        iso = Library::CIso(token.Left(afterCode).GetBuffer());
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
    number = token.Right(token.begin() + 4);
    return true;
}
}  // namespace

std::vector<std::ptrdiff_t> ProcessRoadSign(std::vector<CRoadSignData>& signs, CRoadType::EType type,
                                            const Root::CString& numbers, Library::CIso iso,
                                            const CRoadSignSettings::Ptr& settings)
{
    static const Library::CIso isoWcl("wcl");
    std::vector<std::ptrdiff_t> named;
    if (numbers.IsEmpty())
        return named;
    // Any replaced sequence changes the bytes.
    if (Root::CStringConversion::ReplaceInvalid(numbers.GetBuffer(), int(numbers.GetBufferSize())) != numbers)
    {
        MORVA_LOG(Error) << "Invalid road sign string";
        return named;
    }
    Root::CStringTokenizer tokens(numbers, /*keepDelimiter=*/false, Root::CString("|"));
    while (tokens.HasMoreTokens())
    {
        // One token is one number: "A8|E80" passes here twice and names two records.
        const Root::CString token = tokens.NextToken();
        Library::CIso tokenIso = iso;
        Root::CString number = token;
        // Outside "wcl" the test stops at its first half, and the token is the number as it
        // stands, in the road tile's country. A "wcl" token that does not split is still looked up
        // whole, under "wcl" itself.
        if (iso == isoWcl && !SplitCountryNumber(token, tokenIso, number))
        {
            MORVA_LOG(Warn) << "Invalid road sign data: \"" << numbers << "\" - Expected ISO-NAME";
            tokenIso = iso;
            number = token;
        }
        // A shield is found again by its number and country, not by the text its rule made of it: two numbers
        // that one rule shows alike ("95 N" and "95") are two shields.
        const Root::CStringHashKey key(number);
        const Root::CStringHashKey signKey = CRoadSignData::KeyOf(key, tokenIso);
        std::ptrdiff_t position = 0;
        // The key joins number and country, so the same number in two countries makes two shields.
        while (size_t(position) < signs.size() && signs[size_t(position)].GetKey() != signKey)
            ++position;
        if (size_t(position) < signs.size())
        {
            named.push_back(position);
            continue;
        }
        const RoadSignMatchResult match = settings ? settings->Match(tokenIso, number) : RoadSignMatchResult();
        // A label of 20 characters is kept, one of 21 is skipped. No record is made for it, so the
        // other numbers of the text keep their shields.
        if (match.m_label.GetLength() > kMaxShieldLength)
        {
            MORVA_LOG(Warn) << "No road sign rule defined for: \"" << number << "\"";
            continue;
        }
        // Taken before the append, while the size is still the position the new record will get.
        named.push_back(std::ptrdiff_t(signs.size()));
        signs.emplace_back(match.m_label, key, type, match.m_pRule, tokenIso);
    }
    return named;
}

std::vector<RoadNamesTile> SplitRoadNames(const MapReader::IRoadTile& roadTile, const std::vector<CTile>& tiles,
                                          MapReader::RoadEnumerator& roads, const MapReader::NamesResult& names,
                                          const CRoadSignSettings::Ptr& settings)
{
    const NamesResult::NamesData* streets = FirstOfType(names, IName::StreetName);
    if (!streets)
    {
        // An empty result here differs from the one without roads below, which still holds one
        // empty record per render tile.
        MORVA_LOG(Error) << "Street names requested, but none received. Road tile: " << roadTile.GetId().Dump();
        return {};
    }
    // Without road numbers the roads carry street names alone.
    const NamesResult::NamesData* numbers = FirstOfType(names, IName::FirstFurtherName);
    std::vector<RoadNamesTile> split;
    // Runs parallel to tiles and split: position t means the same render tile in all three.
    std::vector<TileIndex> indexes(tiles.size());
    for (const CTile& tile : tiles)
        split.push_back({tile, {}, {}});
    // One key per text, made up front, so that all render tiles share it instead of each holding a
    // copy.
    std::vector<std::shared_ptr<Root::CStringHashKey>> nameKeys;
    for (const Root::CString& text : streets->m_names)
        nameKeys.push_back(std::make_shared<Root::CStringHashKey>(text));

    if (!roads)
        return split;
    roads->Reset();
    size_t r = 0;
    // The counter advances in the loop header, so a road left by continue still uses up its place
    // in the name lists; otherwise every later road would take its neighbour's name.
    for (MapReader::IRoadExtended::Ptr road = roads->GetNext(); road; road = roads->GetNext(), ++r)
    {
        // Later roads would lie beyond the list too, so reading stops; what was gathered up to
        // here is still returned.
        if (r >= streets->m_roadNameIndexes.size() || (numbers && r >= numbers->m_roadNameIndexes.size()))
        {
            MORVA_LOG(Error) << "Spatials and name indices mismatch. Road tile: " << roadTile.GetId().Dump();
            break;
        }
        const CRoadType::EType type = CRoadType::GetType(road->GetRoadType());
        // Relies on the order of the enumeration: RtFerry and every type after it give neither
        // name nor shield.
        if (type >= CRoadType::RtFerry)
            continue;
        const int32_t nameIndex = CheckedIndex(*streets, r);
        const bool named = nameIndex >= 0 && !nameKeys[size_t(nameIndex)]->GetText().IsEmpty();
        const int32_t numberIndex = numbers ? CheckedIndex(*numbers, r) : -1;
        const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
        // A line needs two points. This limits the street name only: a road that fails the test
        // can still add positions to its number's shields.
        const bool drawnAsStreet = named && IsRoadElement(road->GetElementType()) && geometry->size() >= 2;
        for (size_t t = 0; t < tiles.size(); ++t)
        {
            if (!Touches(tiles[t].GetRect(), road->GetArea()))
                continue;
            if (drawnAsStreet && tiles[t].GetLod().GetValue() == 0)
                AddStreetName(split[t], indexes[t], nameKeys[size_t(nameIndex)], nameIndex, type, *geometry);
            if (numberIndex < 0)
                continue;
            // Looked up per render tile, because the cached positions point into that tile's own
            // roadSigns.
            auto cached = indexes[t].roadSigns.find(numberIndex);
            if (cached == indexes[t].roadSigns.end())
                cached = indexes[t]
                             .roadSigns
                             .emplace(numberIndex, ProcessRoadSign(split[t].roadSigns, type,
                                                                   numbers->m_names[size_t(numberIndex)],
                                                                   roadTile.GetIso(), settings))
                             .first;
            // A new record takes the type of the road that first brought its text, while each road
            // passes its own type along with its points.
            for (const std::ptrdiff_t position : cached->second)
                split[t].roadSigns[size_t(position)].AddPositions(type, *geometry);
        }
    }
    return split;
}
}  // namespace Map
