/*
 * Turns the roads read around a reference into rated candidate lines, point by point. A road has
 * to pass tests of area, direction, geometry and class before a line is built from it; the lines
 * are then measured against the point and rated. Those rated high enough leave here unsorted, and
 * the result set ranks them when they are put there.
 */
#include "Traffic/Source/OpenLR/Decoder/CandidateSearch.h"

#include "Traffic/Source/OpenLR/Decoder/Rating.h"
#include "Traffic/Source/OpenLR/Map/MapDatabase.h"

namespace OpenLR
{
Library::LONGRECT CandidateSearch::SearchArea(const COpenLRDecoderProperties& properties,
                                             const CAbstractLocationReferencePoint& point)
{
    const Library::LONGPOSITION& position = point.GetPosition();
    Library::LONGRECT area(position.lX, position.lY, position.lX, position.lY);
    // One unit more for the rounding of the distance into units.
    area.GrowByDistance(properties.m_dMaxCandidateDistance);
    area.GrowBy(1, 1);
    return area;
}

void CandidateSearch::FindCandidates(const CRawLocationReference& raw, bool fromGeoCoordinates,
                                     const std::vector<const MapReader::RoadList*>& roads,
                                     CCandidateLinesResultSet& out) const
{
    // A point without candidates still stores an empty list, and that entry is what makes
    // AllCandidateLinesFound answer false.
    for (const CAbstractLocationReferencePoint::Ptr& point : raw.GetLocationReferencePoints())
        out.PutCandidateLines(*point, FindCandidates(*point, fromGeoCoordinates, roads));
}

CandidateList CandidateSearch::FindCandidates(const CAbstractLocationReferencePoint& point, bool fromGeoCoordinates,
                                              const std::vector<const MapReader::RoadList*>& roads) const
{
    const Library::LONGPOSITION& position = point.GetPosition();
    const Library::LONGRECT around = SearchArea(m_properties, point);
    // With the default variance of 2, a point whose lowest class id is 3 allows ids up to 5; a
    // road of id 6 is dropped.
    const int maxFrc = point.GetLowestFRCToNextPoint().GetID() + m_properties.m_nFRCVariance;
    CandidateList candidates;
    for (const MapReader::RoadList* list : roads)
    {
        for (const std::shared_ptr<MapReader::IRoadExtended>& road : *list)
        {
            // The rectangles only sort out distant roads. One that passes here may still be too
            // far away, which the measured distance below decides.
            if (!road->GetArea().Intersects(around))
                continue;
            const MapReader::ERoadDirection direction = road->GetDirectionOfTraffic();
            if (direction == MapReader::Closed || direction == MapReader::NoDirection)
                continue;
            const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
            if (!geometry || geometry->empty())
                continue;
            const CFunctionalRoadClass frc = MapDatabase::ResolveFRC(road->GetAttribute());
            if (!fromGeoCoordinates && frc.GetID() > maxFrc)
                continue;
            const CFormOfWay fow = MapDatabase::ResolveFOW(road->GetAttribute());
            // A road open both ways gives two lines, one for each direction; they are rated
            // separately and may both become candidates.
            std::vector<CAbstractOpenLRLine::Ptr> lines;
            if (direction == MapReader::AlongGeometry || direction == MapReader::BothWays)
                lines.push_back(std::make_shared<COpenLRLine>(fow, frc, road, CAbstractOpenLRLine::AlongRoad, m_pDatabase));
            if (direction == MapReader::AgainstGeometry || direction == MapReader::BothWays)
                lines.push_back(
                    std::make_shared<COpenLRLine>(fow, frc, road, CAbstractOpenLRLine::AgainstRoad, m_pDatabase));
            for (CAbstractOpenLRLine::Ptr& line : lines)
            {
                const double distance = line->DistanceToPoint(position);
                if (distance > m_properties.m_dMaxCandidateDistance)
                    continue;
                // Also stored as the candidate's projection, where a negative value counts as
                // unknown.
                const double measure = line->MeasureAlongLine(position);
                const int rating =
                    OpenLRRating::GetRating(m_properties, distance, point, line, measure, fromGeoCoordinates);
                // A rating equal to the minimum is kept. The move leaves the pointer in the vector
                // empty, so it has to come after the rating, which still needs the line.
                if (rating >= m_properties.m_nMinAcceptedRating)
                    candidates.push_back(std::make_shared<CCandidateLine>(std::move(line), rating, measure));
            }
        }
    }
    return candidates;
}
}  // namespace OpenLR
