/*
 * Answers the height map queries by collecting the currently loaded maps and passing them to
 * HeightmapQueries, which does the actual work.
 */
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapReader/Source/MapReaderImpl/HeightmapQueries.h"

namespace MapReader
{
namespace
{
// The loaded maps in the manager's order, taken once per query.
HeightmapQueries::Maps LoadedMaps()
{
    const MapServicesPtr services = CSDKMapReader::Services();
    HeightmapQueries::Maps maps;
    for (const Library::CIso& iso : services->GetLoadedMaps())
        maps.push_back(services->FindMap(iso));
    return maps;
}
}  // namespace

HeightmapResult CSDKMapReader::LoadHeightmapCell(int level, int x, int y, IHeightmapCell& cell)
{
    return HeightmapQueries::LoadCell(LoadedMaps(), level, x, y, cell);
}

// Uses its own list of maps, so a true answer does not promise that a later LoadHeightmapCell
// still finds the same maps loaded.
bool CSDKMapReader::IsHeightmapAvailable(int level, int x, int y)
{
    return HeightmapQueries::IsAvailable(LoadedMaps(), level, x, y);
}

HeightmapDescriptor CSDKMapReader::GetHeightmapDescriptor()
{
    return HeightmapQueries::GetDescriptor(LoadedMaps());
}
}  // namespace MapReader
