/*
 * Turns a decoded line location into a traffic entry's roads, orientations, boundary and polyline.
 * FillInfo visits the lines in driving order, decides whether an offset drops the first or last
 * one, and gives the geometry of each line kept to a LineWalk. The walk holds a start and an end
 * index that follow the driving direction; the cuts move them before AppendTo reads them. Offsets
 * shorten the polyline alone: a road that is kept enters the lists and the boundary whole.
 */
#include "Traffic/Source/OpenLR/Data/Location.h"

#include "Traffic/Source/OpenLR/Map/GeometryUtils.h"

namespace OpenLR
{
namespace
{
// Below this many metres an offset is no cut; a line that an offset leaves less than it of is dropped.
constexpr double kTolerance = 10;
// A cut point this close to the next vertex adds nothing.
constexpr double kMinCutGap = 5;

// Walks one line's geometry in driving order and appends what the location keeps of it to the polyline.
class LineWalk
{
public:
    LineWalk(const CAbstractOpenLRLine& line, const MapReader::RoadGeometry& points)
        : m_line(line), m_points(points), m_bAlong(line.GetOrientation() == CAbstractOpenLRLine::AlongRoad)
    {
        // Against the road the walk begins at the last vertex: with 4 points it runs from 3 down
        // to 0.
        const int count = static_cast<int>(points.size());
        m_nStart = m_bAlong ? 0 : count - 1;
        m_nEnd = m_bAlong ? count - 1 : 0;
    }

    // Cuts the start at metres from the line's start: s becomes the first vertex of the segment the cut falls in.
    void CutStart(double metres)
    {
        // With vertices at 0, 30 and 80 m and a cut at 50 m, the sums are 30 and 80, so the start
        // becomes index 1 and AppendTo puts the cut in place of that vertex.
        double sum = 0;
        for (int p = m_nStart; p != m_nEnd; p = Next(p))
        {
            sum += CGeometryUtils::Distance(m_points[p], m_points[Next(p)]);
            if (sum >= metres)
            {
                m_startCut = m_line.GetGeoCoordinateAlongLine(metres);
                m_nStart = p;
                return;
            }
        }
    }

    // Cuts the end metres before the line's end: e becomes the last vertex of the segment the cut falls in.
    void CutEnd(double metres)
    {
        // The walk back stops at m_nStart, so CutStart has to run first. On an 80 m line with
        // vertices at 0, 30 and 80 m, 40 m from the end is reached in the last segment: the end
        // stays at index 2 and the cut at 40 m replaces it.
        double sum = 0;
        for (int p = m_nEnd; p != m_nStart; p = Previous(p))
        {
            sum += CGeometryUtils::Distance(m_points[p], m_points[Previous(p)]);
            if (sum >= metres)
            {
                m_endCut = m_line.GetGeoCoordinateAlongLine(m_line.GetLineLength() - metres);
                m_nEnd = p;
                return;
            }
        }
    }

    // Without a start cut, a line other than the first leaves out its first vertex, which is taken
    // as the joint the line before has already appended.
    void AppendTo(std::vector<Library::LONGPOSITION>& polyline, bool firstLine) const
    {
        if (After(m_nStart, m_nEnd))
            return;
        for (int p = m_nStart;; p = Next(p))
        {
            if (p == m_nStart && m_startCut.IsValid())
            {
                // A start cut within 5 m of the next vertex is left out, so that no tiny segment
                // opens the line.
                if ((m_bAlong && m_nStart == m_nEnd) || FarFrom(m_startCut, Next(m_nStart)))
                    polyline.push_back(m_startCut);
            }
            else if (p == m_nEnd && m_endCut.IsValid())
            {
                if ((!m_bAlong && m_nStart == m_nEnd) || FarFrom(m_endCut, Previous(m_nEnd)))
                    polyline.push_back(m_endCut);
            }
            else if (p != m_nStart || firstLine)
                polyline.push_back(m_points[p]);
            if (p == m_nEnd)
                break;
        }
    }

private:
    int Next(int p) const { return m_bAlong ? p + 1 : p - 1; }
    int Previous(int p) const { return m_bAlong ? p - 1 : p + 1; }
    bool After(int a, int b) const { return m_bAlong ? a > b : a < b; }
    bool FarFrom(const Library::LONGPOSITION& cut, int vertex) const
    {
        return vertex >= 0 && vertex < static_cast<int>(m_points.size()) &&
               CGeometryUtils::Distance(cut, m_points[vertex]) > kMinCutGap;
    }

    const CAbstractOpenLRLine& m_line;
    const MapReader::RoadGeometry& m_points;
    const bool m_bAlong;
    int m_nStart = 0;
    int m_nEnd = 0;
    Library::LONGPOSITION m_startCut;
    Library::LONGPOSITION m_endCut;
};
}  // namespace

bool CLineLocation::FillInfo(const std::shared_ptr<Traffic::CTrafficEntry>& entry) const
{
    const Lines& lines = GetLocationLines();
    if (lines.empty())
        return false;
    double positive = m_dPositive;
    double negative = m_dNegative;
    bool firstDropped = false;
    Traffic::CTrafficEntry::Roads roads;
    Traffic::CTrafficEntry::Orientations orientations;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const CAbstractOpenLRLine& line = *lines[i];
        const double length = line.GetLineLength();
        if (i == 0 && positive > 0)
        {
            // On a 100 m line an offset of 95 m drops the line, as 105 exceeds 100, while 90 m
            // leaves it with 10 m. A dropped line uses up the whole offset; nothing carries over
            // to the next line.
            if (positive + kTolerance > length)
            {
                positive = 0;
                firstDropped = true;
                continue;
            }
            if (positive < kTolerance)
                positive = 0;
        }
        if (i + 1 == lines.size() && negative > 0)
        {
            // The same rule from the other end: the line before a dropped last line keeps its full
            // length.
            if (negative + kTolerance > length)
            {
                negative = 0;
                continue;
            }
            if (negative < kTolerance)
                negative = 0;
        }
        const std::shared_ptr<MapReader::IRoadExtended> road = line.GetRoadData();
        // Road and orientation are pushed together, so equal indices in the two lists belong to
        // the same line.
        roads.push_back(road);
        orientations.push_back(line.GetOrientation() == CAbstractOpenLRLine::AlongRoad ? MapReader::OrientationSet
                                                                                       : MapReader::OrientationClear);
        const bool effectiveFirst = i == (firstDropped ? 1u : 0u);
        if (effectiveFirst)
            entry->m_rcBoundary = road->GetArea();
        else
            entry->m_rcBoundary.Grow(road->GetArea());
        const std::shared_ptr<const MapReader::RoadGeometry> geometry = road->GetGeometry();
        // The road and its area are recorded by now, so a line without geometry still counts
        // there.
        if (!geometry || geometry->empty())
            continue;
        LineWalk walk(line, *geometry);
        if (i == 0 && positive > 0 && positive < length && geometry->size() >= 2)
            walk.CutStart(positive);
        if (i + 1 == lines.size() && negative > 0 && negative < length && geometry->size() >= 2)
            walk.CutEnd(negative);
        walk.AppendTo(entry->m_vecPolyline, effectiveFirst);
    }
    entry->SetRoadInfo(std::move(roads), std::move(orientations));
    // Points the entry held before the call stay in front and count toward the two.
    return entry->m_vecPolyline.size() >= 2;
}
}  // namespace OpenLR

