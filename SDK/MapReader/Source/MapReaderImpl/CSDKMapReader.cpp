#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "MapReader/Source/MapReader/MapReaderServiceLocator/MapReaderServiceLocator.h"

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
}  // namespace MapReader
