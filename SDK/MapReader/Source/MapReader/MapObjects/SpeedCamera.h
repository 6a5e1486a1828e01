#pragma once

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>

namespace MapReader
{
// One speed camera (or other radar point) as every camera source delivers it; copied by value.
//
//   MapReader::CSpeedCamera camera(position, 7, 0, type, 50, false, Library::Heading(90), false);
//   camera.GetPairObjectId().IsValid();  // true: the empty speed-camera id
class CSpeedCamera
{
public:
    // Radar type codes are passed through unchanged.
    enum ERadarType : int32_t
    {
    };

    // A pair camera id below 1 means no pair. speedLimit is in mph when imperial, else in km/h.
    CSpeedCamera(const Library::LONGPOSITION& position, int32_t cameraId, int32_t pairCameraId, ERadarType type,
                 int32_t speedLimit, bool bothWays, const Library::Heading& heading, bool imperial);

    const Library::LONGPOSITION& GetPosition() const { return m_position; }
    int32_t GetCameraId() const { return m_nCameraId; }
    ERadarType GetType() const { return m_type; }
    int32_t GetSpeedLimit() const { return m_nSpeedLimit; }
    bool IsBothWays() const { return m_bBothWays; }
    const Library::Heading& GetHeading() const { return m_heading; }
    const CObjectId& GetObjectId() const { return m_objectId; }
    const CObjectId& GetPairObjectId() const { return m_pairObjectId; }
    bool IsImperial() const { return m_bImperial; }

    // Every field equal: what tells a refreshed list of cameras from the one it replaces.
    bool operator==(const CSpeedCamera& other) const = default;

private:
    Library::LONGPOSITION m_position;
    int32_t m_nCameraId;
    ERadarType m_type;
    int32_t m_nSpeedLimit;
    bool m_bBothWays;
    Library::Heading m_heading;
    CObjectId m_objectId;
    CObjectId m_pairObjectId;
    bool m_bImperial;
};
}  // namespace MapReader
