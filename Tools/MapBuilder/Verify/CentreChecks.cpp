/*
 * For each level of detail in kCentreLevels, builds the list of centres the level should show and
 * compares it with the list read from the map's city centre tiles. Both lists hold position, name
 * and engine type and are sorted before the comparison, so tile order does not matter but a
 * repeated or missing centre does. The place kinds of the extract are translated to engine types
 * through one table.
 */
#include "MapBuilder/Verify/CentreChecks.h"

#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Output/CityCentreFiles.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace MapBuilder
{
namespace
{
using MapReader::ECityCentersType;

// x, y, name, type
using Centre = std::tuple<int32_t, int32_t, std::string, ECityCentersType>;

// The type the engine should give each kind of place.
// clang-format off
constexpr std::pair<EPlace, ECityCentersType> kTypes[] = {
    {EPlace::Capital, ECityCentersType::CityAllCapital},
    {EPlace::City,    ECityCentersType::CityAboveHundredThousand},
    {EPlace::Town,    ECityCentersType::CityBelowFiftyThousand},
    {EPlace::Suburb,  ECityCentersType::CityDistrict},
    {EPlace::Village, ECityCentersType::CityBelowFiveThousand},
    {EPlace::Quarter, ECityCentersType::CityPartOfTheTown},
};
// clang-format on

ECityCentersType TypeOf(EPlace place)
{
    // A kind of place without a row in the table falls through to UnknownType.
    for (const auto& [kind, type] : kTypes)
    {
        if (kind == place)
            return type;
    }
    return ECityCentersType::UnknownType;
}

// Gives the map's centres at one level of detail in sorted order. If the map is not loaded the
// list is empty, which the caller reports as a difference as soon as the level should show a
// centre.
std::vector<Centre> ReadCentres(const Verification& verification, int lod)
{
    const std::shared_ptr<const MapReader::IMap> map = verification.maps.GetMap(verification.iso);
    std::vector<Centre> read;
    if (!map)
        return read;
    Root::Enumerator<MapReader::ICityCenterTile::Ptr> tiles =
        Take(verification.reader.GetCityCenters(map->GetMapRectangle(), MapReader::Lod(lod)));
    for (MapReader::ICityCenterTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        // The query is by rectangle, so tiles of other maps are left out by their iso.
        if (!(tile->GetIso() == verification.iso))
            continue;
        MapReader::ICityCenterTile::Enumerator centres = Take(tile->GetData());
        for (auto centre = centres ? centres->GetNext() : nullptr; centre; centre = centres->GetNext())
            read.emplace_back(centre->GetPosition().lX, centre->GetPosition().lY, centre->GetName().GetBuffer(),
                              centre->GetCityType());
    }
    // Must use the same order as the expected list, since the caller compares element by element.
    std::sort(read.begin(), read.end());
    return read;
}
}  // namespace

void CheckCityCentres(Verification& verification)
{
    for (const CentreLevel& level : kCentreLevels)
    {
        std::vector<Centre> expected;
        for (const CityCentre& centre : verification.centres)
        {
            // Relies on the order of the EPlace values: a level whose smallest is Town takes Town
            // and the kinds with lower values. Reordering the enumeration would change what each
            // level is expected to show.
            if (centre.place <= level.smallest)
                expected.emplace_back(centre.position.x, centre.position.y, centre.name, TypeOf(centre.place));
        }
        std::sort(expected.begin(), expected.end());
        const std::string at = LevelLabel(level.lod, level.kind);
        // Each level runs as a check of its own, labelled with its level of detail and kind.
        verification.Run("the city centres" + at,
                         [&]
                         {
                             const std::vector<Centre> read = ReadCentres(verification, level.lod);
                             // The message gives only the counts; if they are equal, a position,
                             // name or type differs.
                             if (read != expected)
                                 verification.Fail("the map holds " + std::to_string(read.size()) + " city centres" +
                                                   at + ", not the extract's " + std::to_string(expected.size()));
                         });
    }
}
}  // namespace MapBuilder
