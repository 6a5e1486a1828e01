#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/MapReaderServiceLocator/MapReaderServiceLocator.h"
#include "MapReader/Source/MapReaderImpl/AreaQuery.h"

namespace MapReader
{
ISDKMapReader* ISDKMapReader::SharedInstance()
{
    return MapReaderServiceLocator::GetMapReader();
}

CSDKMapReader* CSDKMapReader::SharedPrivateInstance()
{
    return MapReaderPrivateServiceLocator::GetMapReader();
}

Library::CFuture<Root::Enumerator<std::shared_ptr<IAreaTile>>> CSDKMapReader::GetAreas(const Library::LONGRECT& rect,
                                                                                       const Lod& lod)
{
    return AreaQuery::GetAreas(rect, lod);
}
}  // namespace MapReader
