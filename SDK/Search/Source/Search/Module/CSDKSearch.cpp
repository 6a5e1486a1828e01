#include "Search/Source/Search/Module/CSDKSearch.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include <memory>

namespace Search
{
ISDKSearch* ISDKSearch::SharedInstance()
{
    // The module keeps the manager it reads alive until process exit.
    static const std::shared_ptr<MapReader::IMapManager> manager = MapReader::IMapManager::SharedInstance();
    static CSDKSearch search(*manager);
    return &search;
}

void CSDKSearch::Initialize()
{
    Initialize(*MapReader::ISDKMapReader::SharedInstance());
}
}  // namespace Search
