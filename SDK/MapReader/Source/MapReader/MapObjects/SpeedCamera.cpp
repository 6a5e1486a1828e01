/*
 * Turns the plain numbers of a camera into a value that carries ready-made object ids.
 */
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"

namespace MapReader
{
// A pair number of 0 or -3 gives the empty id, 1 a numbered one. The camera's own number gets no
// such test: 0 still makes a numbered id.
CSpeedCamera::CSpeedCamera(const Library::LONGPOSITION& position, int32_t cameraId, int32_t pairCameraId,
                           ERadarType type, int32_t speedLimit, bool bothWays, const Library::Heading& heading,
                           bool imperial)
    : m_position(position),
      m_nCameraId(cameraId),
      m_type(type),
      m_nSpeedLimit(speedLimit),
      m_bBothWays(bothWays),
      m_heading(heading),
      m_objectId(CSpeedCamIdImpl::Create(cameraId)),
      m_pairObjectId(pairCameraId >= 1 ? CSpeedCamIdImpl::Create(pairCameraId) : CreateEmptyId(EIdType::SpeedCam)),
      m_bImperial(imperial)
{
}
}  // namespace MapReader
