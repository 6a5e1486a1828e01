/*
 * Passes speed camera queries on to the manager's camera component: a rectangle is answered
 * through a future, a single id directly.
 */
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

namespace MapReader
{
Library::CFuture<ISpeedCamerasProvider::Cameras> CSDKMapReader::GetSpeedCameras(const Library::LONGRECT& rect)
{
    return m_manager.GetSpeedCamManager().GetCameras(rect);
}

std::shared_ptr<CSpeedCamera> CSDKMapReader::GetSpeedCamera(const CObjectId& id)
{
    return m_manager.GetSpeedCamManager().GetCamera(id);
}
}  // namespace MapReader
