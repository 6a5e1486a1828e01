#pragma once

#include "Navigation/Source/Analyzers/Results/CWarningInfo.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>

namespace Navigation
{
// A speed camera ahead: where it is, its type as the map numbers it, how far along the trajectory, its heading, its
// limit and the speed recommended in a section control (both km/h). The default record is the empty one: no camera.
//
//   const CRadarInfo ahead(camera, 480.0);   // 480 m along the trajectory
class CRadarInfo : public CWarningInfo
{
public:
    using ERadarType = MapReader::CSpeedCamera::ERadarType;

    CRadarInfo();
    CRadarInfo(const Library::LONGPOSITION& position, ERadarType type, double distance, Library::Heading heading,
               double speedLimit, double recommendedSpeed, int32_t cameraId, const MapReader::CObjectId& pairObjectId);
    // The camera's limit in km/h (mph converted); recommended the same.
    CRadarInfo(const MapReader::CSpeedCamera& camera, double distance);

    // Position, type, distance within 1 %, heading exactly, limit and recommended speed by unit equality, camera id
    // and paired id.
    bool operator==(const CRadarInfo& other) const;
    bool operator!=(const CRadarInfo& other) const { return !(*this == other); }

    // Of an average-speed section: types 4, 8, 17 and 18 (its end).
    bool IsSectionRadar() const;

    static constexpr int32_t kSectionEnd = 18;

    Library::LONGPOSITION m_position;
    ERadarType m_eRadarType = ERadarType(-1);
    double m_distance = 0.0;
    Library::Heading m_heading;
    double m_cameraSpeedLimit = 0.0;
    double m_recommendedSpeed = 0.0;
    int32_t m_cameraId = 0;
    MapReader::CObjectId m_pairObjectId;
};
}  // namespace Navigation
