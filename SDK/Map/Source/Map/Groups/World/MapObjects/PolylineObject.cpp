/*
 * Turns a polyline record into path ribbons, one part at a time. UpdateGeometry simplifies the
 * record's points, GeneratePartsByDistance measures them and cuts them into index ranges, and each
 * range becomes a PolylinePart that queues its own ribbon while in view. The parts of a line share
 * one point vector, so OnChange drops points and parts together. Parts and their inputs are kept
 * between frames, whereas the ribbon is requested again on each update in view.
 */
#include "Map/Source/Map/Groups/World/MapObjects/PolylineObject.h"

#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectsGroup.h"
#include "Map/Source/Map/Utils/Math/CRoadCutTemplate.h"
#include "Map/Source/Map/Utils/Math/PathFilter.h"
#include "Map/Source/Map/Utils/PathRibbon/CMapViewPathSurface.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <utility>

namespace Map
{
PolylinePart::PolylinePart(std::shared_ptr<std::vector<CPathPoint>> points, size_t first, size_t last)
    : m_points(std::move(points)), m_first(first), m_last(last)
{
    for (size_t i = m_first; i <= m_last && i < m_points->size(); ++i)
        m_bounds.Grow((*m_points)[i].position.lX, (*m_points)[i].position.lY);
}

bool PolylinePart::IsVisible(const Library::LONGRECT& area) const
{
    return area.IsValid() && area.Intersects(m_bounds);
}

void PolylinePart::Update(const CMapPolyline& record, CMapObjectsGroup& layer, const Library::LONGRECT& visibleArea)
{
    if (!IsVisible(visibleArea))
        return;
    C3DMapView& view = *layer.GetView();
    const std::vector<CPathPoint>& points = *m_points;
    if (m_dirty)
    {
        std::vector<CPathPoint> piece;
        if (view.GetLod() == 0)
        {
            // CutLine takes a segment, so i stops before m_last; the copy in the other branch adds
            // 1 because its end is exclusive.
            for (size_t i = m_first; i < m_last; ++i)
                CRoadCutTemplate<CPathPoint>::CutLine(points[i], points[i + 1], piece);
        }
        else
        {
            piece.assign(points.begin() + static_cast<std::ptrdiff_t>(m_first),
                         points.begin() + static_cast<std::ptrdiff_t>(m_last) + 1);
        }
        m_input = std::make_unique<CPathGeometryInput>(piece);
        m_input->SetPerpendicularCorners(true);
        m_input->SetContinuousTexCoords(true);
        // The neighbours lie outside the part's own range: part 3 to 7 of ten points gets points 2
        // and 8, while a part starting at 0 or ending at 9 gets Invalid on that side.
        m_input->SetPrevPoint(m_first == 0 ? CPathPoint::Invalid : points[m_first - 1]);
        m_input->SetNextPoint(m_last + 1 >= points.size() ? CPathPoint::Invalid : points[m_last + 1]);
        m_dirty = false;
    }
    // Globe mode and width can change while the input is kept, so both are set on every update. A
    // non-scalable width of 4 at a height of 2.5 km becomes 10.
    m_input->SetOnGlobe(layer.IsGlobeView());
    m_input->SetWidth(record.m_width * (record.m_scalableWidth ? 1.0f : layer.GetWidthScale()));
    CPathGeometry* ribbon = CPathGeometry::Create(*m_input, view.GetPathGeometries(), CMapViewPathSurface(view));
    if (ribbon == nullptr)
        return;
    // The dash values are ratios to the record's own width, so the height scale does not alter
    // them: a dash length of 20 at width 5 gives 4.
    if (record.m_dashed)
        ribbon->SetDashParams(record.m_dashLength / record.m_width, record.m_dashGapLength / record.m_width,
                              record.m_dashCornerRadius / record.m_width);
    else
        ribbon->SetDashParams(-1.0f, 0.0f, 0.0f);
    const bool secondColour = record.m_dashed || record.m_borders;
    ribbon->SetColors(record.m_primaryColor, secondColour ? record.m_secondaryColor : record.m_primaryColor);
    ribbon->SetBorderSize(record.m_borders ? 0.1f : 0.0f);
    layer.AddPolylineDraw(ribbon);
}

void PolylineObject::OnChange(const std::shared_ptr<const CMapPolyline>& previous)
{
    if (previous != nullptr && previous->m_points == m_current->m_points)
        return;
    m_parts.clear();
    m_points.reset();
}

void PolylineObject::UpdateGeometry()
{
    // The level indexes tables of four entries, hence the clamp.
    const int lod = std::clamp(m_group->GetView()->GetLod(), 0, 3);
    if (m_parts.empty() && m_current->m_points.size() >= 2)
    {
        std::vector<Library::LONGPOSITION> simplified;
        PathFilter::SimplifyPolyline(m_current->m_points, simplified, kSimplifyDistance[lod]);
        std::vector<PartData> ranges;
        GeneratePartsByDistance(kPartDistance[lod], simplified, ranges);
        // A part computes its bounds on construction, so it is made only after every cut point has
        // been inserted.
        for (const PartData& range : ranges)
            m_parts.emplace_back(m_points, range.m_first, range.m_last);
    }
    const Library::LONGRECT area = m_group->GetVisibleArea();
    for (PolylinePart& part : m_parts)
        part.Update(*m_current, *m_group, area);
}

void PolylineObject::GeneratePartsByDistance(double partMetres, const std::vector<Library::LONGPOSITION>& simplified,
                                             std::vector<PartData>& ranges)
{
    m_points = std::make_shared<std::vector<CPathPoint>>();
    std::vector<CPathPoint>& points = *m_points;
    for (const Library::LONGPOSITION& position : simplified)
    {
        if (points.empty())
            points.push_back({position, 0.0});
        else if (!(position == points.back().position))
            points.push_back({position, points.back().distance +
                                            Library::Geometry::HaversineDistance(points.back().position, position)});
    }
    if (points.empty())
        return;
    // The number of whole part lengths in the line. With 12300 m and parts of 5000 m, n is 2: cuts
    // fall at 5000 and 10000, then made equals limit and the remaining 2300 m become the third
    // part.
    const auto n = static_cast<size_t>((points.back().distance - points.front().distance) / partMetres);
    const size_t limit = std::max<size_t>(1, n);
    if (points.size() == 1)
    {
        ranges.push_back({0, 0});
        return;
    }
    size_t start = 0;
    size_t made = 0;
    double threshold = partMetres;
    for (size_t i = 1; i < points.size(); ++i)
    {
        // Taken anew on each pass, because every cut can lengthen the vector.
        const size_t last = points.size() - 1;
        if (points[i].distance >= threshold)
        {
            const auto at =
                static_cast<size_t>(CPathGeometryInput::InsertNewPoint(points, units::length::meter_t(threshold)));
            ranges.push_back({start, at});
            threshold += partMetres;
            ++made;
            start = at;
            // Going on from the cut lets one long segment be cut several times.
            i = at;
            // A cut on the last point leaves no rest to add.
            if (at == points.size() - 1)
                return;
        }
        else if (made == limit || (n <= 1 && made == 0))
        {
            ranges.push_back({start, last});
            return;
        }
        if (made > limit)
            return;
    }
    // Rounding left the rest of the line without a part.
    if (start < points.size() - 1)
        ranges.push_back({start, points.size() - 1});
}

// Compares the view's unclamped level, so only the object made for exactly that level shows.
bool PolylineObject::IsVisible(const C3DMapView& view) const
{
    return view.GetLod() == m_lod.GetValue() && m_current->m_visible;
}
}  // namespace Map
