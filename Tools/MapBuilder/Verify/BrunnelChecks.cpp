/*
 * Compares the brunnels read from the map with those of the build's guidance. Both are brought
 * into the same form, a crossing flag with the list of points, then sorted and compared as a
 * whole. Sorting removes the order in which tiles deliver them, while duplicates still count.
 */
#include "MapBuilder/Verify/BrunnelChecks.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/BrunnelTile.h"

#include <algorithm>
#include <utility>

namespace MapBuilder
{
namespace
{
// Railway crossing, points (x, y).
using ReadBrunnel = std::pair<bool, std::vector<std::pair<int32_t, int32_t>>>;

std::vector<ReadBrunnel> ReadBrunnels(const Verification& verification)
{
    const std::shared_ptr<const MapReader::IMap> map =
        MapReader::IMapManager::SharedInstance()->GetMap(verification.iso);
    std::vector<ReadBrunnel> read;
    // A map that is not loaded gives an empty list, which the comparison reports as soon as the
    // build has any brunnels.
    if (!map)
        return read;
    Root::Enumerator<MapReader::IBrunnelTile::Ptr> tiles =
        Take(MapReader::ISDKMapReader::SharedInstance()->GetBrunnels(map->GetMapRectangle(), MapReader::Lod(0)));
    for (MapReader::IBrunnelTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        if (!(tile->GetIso() == verification.iso))
            continue;
        Root::Enumerator<MapReader::IBrunnel::Ptr> brunnels = Take(tile->GetData());
        for (auto brunnel = brunnels ? brunnels->GetNext() : nullptr; brunnel; brunnel = brunnels->GetNext())
        {
            ReadBrunnel& entry = read.emplace_back(brunnel->IsRailwayCrossing(), ReadBrunnel::second_type{});
            // The points keep their order within a brunnel, so a line read back in the opposite
            // direction counts as different.
            for (const Library::LONGPOSITION& point : brunnel->GetPoints())
                entry.second.emplace_back(point.lX, point.lY);
        }
    }
    std::sort(read.begin(), read.end());
    return read;
}
}  // namespace

void CheckBrunnels(Verification& verification)
{
    std::vector<ReadBrunnel> expected;
    for (const Brunnel& brunnel : verification.map.guidance.brunnels)
    {
        // Bridges and tunnels both carry false here; only a level crossing carries true, matching
        // the flag that ReadBrunnels takes from the reader.
        ReadBrunnel& entry = expected.emplace_back(brunnel.kind == EBrunnel::LevelCrossing, ReadBrunnel::second_type{});
        for (const GeoPoint& point : brunnel.points)
            entry.second.emplace_back(point.x, point.y);
    }
    std::sort(expected.begin(), expected.end());
    const std::vector<ReadBrunnel> read = ReadBrunnels(verification);
    const auto crossings = [](const std::vector<ReadBrunnel>& brunnels)
    { return std::count_if(brunnels.begin(), brunnels.end(), [](const ReadBrunnel& b) { return b.first; }); };
    // The lists can differ while the counts agree, which is why the message also speaks of other
    // points.
    if (read != expected)
        verification.Fail("the map holds " + std::to_string(read.size()) + " brunnels (" +
                          std::to_string(crossings(read)) + " level crossings), not the " +
                          std::to_string(expected.size()) + " (" + std::to_string(crossings(expected)) +
                          ") of the extract or with other points");
}
}  // namespace MapBuilder
