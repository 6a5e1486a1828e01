/*
 * Builds camera records from separate values or from a map camera, and compares and classifies
 * them. Speeds are held in km/h, so a map camera's limit is converted on the way in, while the
 * constructor taking separate values stores its speeds as given.
 */
#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

namespace Navigation
{
namespace
{
// One mile is 1.609344 km, written as an exact fraction.
constexpr double kKmhPerMph = 25146.0 / 15625.0;
}  // namespace

CRadarInfo::CRadarInfo() : m_pairObjectId(MapReader::CreateEmptyId(MapReader::EIdType::SpeedCam)) {}

CRadarInfo::CRadarInfo(const Library::LONGPOSITION& position, ERadarType type, double distance,
                       Library::Heading heading, double speedLimit, double recommendedSpeed, int32_t cameraId,
                       const MapReader::CObjectId& pairObjectId)
    : m_position(position), m_eRadarType(type), m_distance(distance), m_heading(heading),
      m_cameraSpeedLimit(speedLimit), m_recommendedSpeed(recommendedSpeed), m_cameraId(cameraId),
      m_pairObjectId(pairObjectId)
{
}

// Delegates to the default constructor first, so the paired id is a valid empty one before the
// camera's values replace it.
CRadarInfo::CRadarInfo(const MapReader::CSpeedCamera& camera, double distance) : CRadarInfo()
{
    m_position = camera.GetPosition();
    // An imperial limit of 50 becomes 80.4672; a metric one passes unchanged.
    m_cameraSpeedLimit = static_cast<double>(camera.GetSpeedLimit()) * (camera.IsImperial() ? kKmhPerMph : 1.0);
    m_eRadarType = camera.GetType();
    m_heading = camera.GetHeading();
    m_distance = distance;
    // Must follow the conversion, since it copies the km/h value.
    m_recommendedSpeed = m_cameraSpeedLimit;
    m_cameraId = camera.GetCameraId();
    m_pairObjectId = camera.GetPairObjectId();
}

bool CRadarInfo::operator==(const CRadarInfo& other) const
{
    return m_position == other.m_position && m_eRadarType == other.m_eRadarType &&
           DistancesWithinOnePercent(m_distance, other.m_distance) && m_heading.Get() == other.m_heading.Get() &&
           UnitsEqual(m_cameraSpeedLimit, other.m_cameraSpeedLimit) &&
           UnitsEqual(m_recommendedSpeed, other.m_recommendedSpeed) && m_cameraId == other.m_cameraId &&
           m_pairObjectId == other.m_pairObjectId;
}

bool CRadarInfo::IsSectionRadar() const
{
    // Compared as a number, so the default type -1 is no section camera.
    const int32_t type = m_eRadarType;
    return type == 4 || type == 8 || type == 17 || type == kSectionEnd;
}
}  // namespace Navigation
