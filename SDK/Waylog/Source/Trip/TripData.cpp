#include "Waylog/Source/Trip/TripData.h"

namespace Waylog
{
std::shared_ptr<IStatistics> TripData::GetStatistics()
{
    ParseRawMetadata();
    return m_statistics;
}

std::shared_ptr<Annotation> TripData::GetStartPoint()
{
    ParseRawMetadata();
    return m_startPoint;
}

std::shared_ptr<Annotation> TripData::GetFinishPoint()
{
    ParseRawMetadata();
    return m_finishPoint;
}

Root::CString TripData::GetMetadata()
{
    ParseRawMetadata();
    return m_metadata;
}

std::vector<Position::CLocation> TripData::GetPreviewGeometry()
{
    ParseRawMetadata();
    std::vector<Position::CLocation> preview;
    preview.reserve(m_preview.size());
    for (const Library::LONGPOSITION& point : m_preview)
        preview.emplace_back(point.d());
    return preview;
}

std::vector<Position::CLocation> TripData::GetGeometry()
{
    if (m_geometry.empty())
        LoadGeometry();
    return m_geometry;
}
}  // namespace Waylog
