#include "MapReader/Source/MapReader/MapManagerImpl/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapReader/Source/MapReaderImpl/HeightmapQueries.h"

namespace MapReader
{
namespace
{
// The loaded maps in the manager's order, taken once per query.
HeightmapQueries::Maps LoadedMaps()
{
    const std::shared_ptr<MapManagerImpl> manager = MapManagerImpl::SharedPrivateInstance();
    HeightmapQueries::Maps maps;
    for (const Library::CIso& iso : manager->GetLoadedMaps())
        maps.push_back(manager->GetMMFMap(iso));
    return maps;
}
}  // namespace

HeightmapResult CSDKMapReader::LoadHeightmapCell(int level, int x, int y, IHeightmapCell& cell)
{
    return HeightmapQueries::LoadCell(LoadedMaps(), level, x, y, cell);
}

bool CSDKMapReader::IsHeightmapAvailable(int level, int x, int y)
{
    return HeightmapQueries::IsAvailable(LoadedMaps(), level, x, y);
}

HeightmapDescriptor CSDKMapReader::GetHeightmapDescriptor()
{
    return HeightmapQueries::GetDescriptor(LoadedMaps());
}
}  // namespace MapReader
