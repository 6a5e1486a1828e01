#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

namespace MapReader
{
Library::CFuture<ISpeedCamerasProvider::Cameras> CSDKMapReader::GetSpeedCameras(const Library::LONGRECT& rect)
{
    return MapManagerImpl::SharedPrivateInstance()->GetSpeedCamManager().GetCameras(rect);
}

std::shared_ptr<CSpeedCamera> CSDKMapReader::GetSpeedCamera(const CObjectId& id)
{
    return MapManagerImpl::SharedPrivateInstance()->GetSpeedCamManager().GetCamera(id);
}
}  // namespace MapReader
