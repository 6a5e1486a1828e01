/*
 * Scores how well a candidate line fits a location reference point, as a weighted sum of ratings
 * for distance, road class, form of way and bearing. Differences are first sorted into categories,
 * and the properties turn a category into a number. Bearing alone can reject a line; a poor result
 * elsewhere just lowers the score.
 */
#include "Traffic/Source/OpenLR/Decoder/Rating.h"

#include "Traffic/Source/OpenLR/Map/GeometryUtils.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace OpenLR
{
namespace
{
using C = CRatingCategory;

// Symmetric; row and column by the FOW values 0 (Undefined) to 7 (Other).
constexpr C kFowTable[8][8] = {
    {C::Average, C::Average, C::Average, C::Average, C::Average, C::Average, C::Average, C::Average},
    {C::Average, C::Excellent, C::Good, C::Poor, C::Poor, C::Poor, C::Poor, C::Poor},
    {C::Average, C::Good, C::Excellent, C::Good, C::Average, C::Poor, C::Poor, C::Poor},
    {C::Average, C::Poor, C::Good, C::Excellent, C::Average, C::Average, C::Poor, C::Poor},
    {C::Average, C::Poor, C::Average, C::Average, C::Excellent, C::Average, C::Poor, C::Poor},
    {C::Average, C::Poor, C::Poor, C::Average, C::Average, C::Excellent, C::Poor, C::Poor},
    {C::Average, C::Poor, C::Poor, C::Poor, C::Poor, C::Poor, C::Excellent, C::Poor},
    {C::Average, C::Poor, C::Poor, C::Poor, C::Poor, C::Poor, C::Poor, C::Excellent},
};

// The best category whose interval holds the difference.
C Category(int difference, int (COpenLRDecoderProperties::*interval)(C) const, const COpenLRDecoderProperties& p)
{
    // Tried from best to worst, so the first interval that fits wins. A difference equal to the
    // limit still belongs to the category.
    for (const C category : {C::Excellent, C::Good, C::Average})
    {
        if (difference <= (p.*interval)(category))
            return category;
    }
    return C::Poor;
}

int FrcRating(const COpenLRDecoderProperties& p, CFunctionalRoadClass point, const CAbstractOpenLRLine& line,
              bool fromGeoCoordinates)
{
    if (fromGeoCoordinates)
        return p.GetFRCRating(C::Excellent);
    const int difference = std::abs(point.GetID() - line.GetFRC().GetID());
    return p.GetFRCRating(Category(difference, &COpenLRDecoderProperties::GetFRCIntervals, p));
}

int FowRating(const COpenLRDecoderProperties& p, CFormOfWay point, const CAbstractOpenLRLine& line,
              bool fromGeoCoordinates)
{
    if (fromGeoCoordinates)
        return p.GetFRCRating(C::Excellent);
    return p.GetFOWRating(CFormOfWayRatingTable::GetRating(point, line.GetFOW()));
}

int BearingRating(const COpenLRDecoderProperties& p, double pointBearing, CGeometryUtils::CBearingDirection direction,
                  const std::shared_ptr<CAbstractOpenLRLine>& line, double measure)
{
    const double lineBearing = CGeometryUtils::CalculateLineBearing(line, direction, p.m_dBearingDistance, measure);
    // DBL_MAX is a finite number, so isfinite does not catch it and it needs its own test.
    // Rejecting here also keeps such values away from the int conversion below.
    if (lineBearing == DBL_MAX || !std::isfinite(lineBearing) || lineBearing < 0)
        return OpenLRRating::kRejected;
    // Rounded to whole degrees, then taken the short way round the circle: 350.2 against 10 gives
    // 340, which becomes 20.
    int difference = static_cast<int>(std::fabs(pointBearing - lineBearing) + 0.5);
    if (difference > 180)
        difference = 360 - difference;
    // Poor is therefore left for differences beyond the Average interval but within this maximum.
    if (difference > p.m_nMaxBearingDifference)
        return OpenLRRating::kRejected;
    return p.GetBearingRating(Category(difference, &COpenLRDecoderProperties::GetBearingIntervals, p));
}
}  // namespace

CRatingCategory CFormOfWayRatingTable::GetRating(CFormOfWay point, CFormOfWay line)
{
    // The mask keeps both indexes within the eight rows and columns.
    return kFowTable[point.GetID() & 7][line.GetID() & 7];
}

int OpenLRRating::GetRating(const COpenLRDecoderProperties& p, double distance,
                            const CAbstractLocationReferencePoint& point,
                            const std::shared_ptr<CAbstractOpenLRLine>& line, double measure, bool fromGeoCoordinates)
{
    // The last point has no road ahead of it, so its bearing is compared with the line followed
    // backwards.
    const auto direction = point.IsLastLRP() ? CGeometryUtils::CBearingDirection::AgainstDirection
                                             : CGeometryUtils::CBearingDirection::InDirection;
    // One point for each metre below the limit: with a limit of 100 m, a distance of 30.4 m gives
    // 70. Beyond the limit the rating is 0, which does not reject the line.
    const int distanceRating = std::max(0, static_cast<int>(p.m_dMaxCandidateDistance - distance + 0.5));
    const int bearingRating = BearingRating(p, point.GetBearing(), direction, line, measure);
    // Must leave before the sum, where -1 would be just a slightly lower rating.
    if (bearingRating < 0)
        return kRejected;
    const int frcRating = FrcRating(p, point.GetFRC(), *line, fromGeoCoordinates);
    const int fowRating = FowRating(p, point.GetFOW(), *line, fromGeoCoordinates);
    int rating = static_cast<int>(p.m_dDistanceFactor * distanceRating +
                                  p.m_dAttributeFactor * (frcRating + bearingRating + fowRating) + 0.5);
    // The point 20 m ahead along the point's bearing should still lie on the line.
    const Library::LONGPOSITION ahead = CGeometryUtils::CalculateDestinationPoint(
        point.GetPosition(), Library::Heading(static_cast<float>(point.GetBearing())), p.m_dBearingDistance);
    const double aheadMeasure = line->MeasureAlongLine(ahead);
    // A projection onto either end of the line counts as having left it. The cut is a tenth,
    // rounded down: 905 becomes 814.
    if (aheadMeasure <= 0 || aheadMeasure >= line->GetLineLength())
        rating = static_cast<int>(rating * 0.9);
    return rating;
}
}  // namespace OpenLR
