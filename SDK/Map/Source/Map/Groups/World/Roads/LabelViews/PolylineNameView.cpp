/*
 * Lays out, places and draws the names along one street line, afresh for each visible frame.
 * ViewStreetScreen gives the layout functions the line's points, segment middles, text sizes and
 * bounds as the current view shows them. UpdateAndDraw takes each instance from layout through
 * placement and fade to DrawStreetName, so instances earlier in the list ask for room first. The
 * instance list is sized once from the line's name indices, and both are then walked with the same
 * index.
 */
#include "Map/Source/Map/Groups/World/Roads/LabelViews/PolylineNameView.h"

#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include "Library/Source/Math/Point3.h"

#include <cstdint>

namespace Map
{
namespace
{
// Positions count 100000 units to the degree, so a full turn is 36000000.
constexpr int64_t kHalfTurn = 18000000;  // 180 degrees of longitude

bool Project(const C3DMapView& view, const CSurfacePosition& position, Library::Point2& screen)
{
    const Library::Point3 point = position.GetSurfacePoint(view);
    return !(point == Library::Point3::Invalid) && view.GeoToScreen(screen, point);
}

// The street line in the view's current frame.
class ViewStreetScreen : public IStreetScreen
{
public:
    // The members are references, so the object may not outlive the view, line, style or bounds.
    // UpdateAndDraw makes one on its stack per call, after the style it refers to.
    ViewStreetScreen(const C3DMapView& view, const StreetPolyline& line, const Renderer::CTextStyleParams& style,
                     const Library::TRect<float>& bounds)
        : m_View(view), m_Points(line.GetGeometry()), m_Style(style), m_Bounds(bounds)
    {
    }

    size_t PointCount() const override { return m_Points.size(); }
    bool PointOnScreen(size_t index, Library::Point2& screen) const override
    {
        return Project(m_View, m_Points[index], screen);
    }
    // The index must be below PointCount() - 1, because the point after it is read too.
    bool SegmentMiddleOnScreen(size_t index, Library::Point2& screen) const override
    {
        const Library::LONGPOSITION& from = m_Points[index].GetPosition();
        const Library::LONGPOSITION& to = m_Points[index + 1].GetPosition();
        // The longitude the short way across the 180th meridian.
        int64_t dx = int64_t{from.lX} - to.lX;
        // From 179 degrees (17900000) to -179.5 (-17950000) the plain difference is 35850000, the
        // long way round; taking off a full turn leaves -150000.
        if (dx > kHalfTurn)
            dx -= 2 * kHalfTurn;
        else if (dx < -kHalfTurn)
            dx += 2 * kHalfTurn;
        int64_t x = to.lX + dx / 2;
        // Adding half the difference can step over the meridian, so the result is brought back
        // into -180 up to but not including 180 degrees. In the example above, -17950000 - 75000 =
        // -18025000 becomes 17975000, which is 179.75 degrees.
        if (x >= kHalfTurn)
            x -= 2 * kHalfTurn;
        else if (x < -kHalfTurn)
            x += 2 * kHalfTurn;
        const int64_t y = to.lY + (int64_t{from.lY} - to.lY) / 2;
        const CSurfacePosition middle(Library::LONGPOSITION(static_cast<int32_t>(x), static_cast<int32_t>(y)),
                                      StreetPolyline::kHeight);
        return Project(m_View, middle, screen);
    }
    Library::CSize TextSize(const Root::CStringHashKey& text) const override
    {
        return m_View.GetDrawer().GetTextExtent(m_Style, text);
    }
    bool IsInView(const Library::Point2& screen) const override
    {
        return screen.x >= m_Bounds.left && screen.x <= m_Bounds.right && screen.y >= m_Bounds.top &&
               screen.y <= m_Bounds.bottom;
    }

private:
    const C3DMapView& m_View;
    const std::vector<CSurfacePosition>& m_Points;
    const Renderer::CTextStyleParams& m_Style;
    const Library::TRect<float>& m_Bounds;
};
}  // namespace

// The instances are counted through m_pLine because the argument has been moved from by then. This
// needs m_pLine to stay declared before m_instances, and the line must not be null.
PolylineNameView::PolylineNameView(std::shared_ptr<const StreetPolyline> line,
                                   std::shared_ptr<Root::CStringHashKey> name, CRoadType::EType type,
                                   CRoadLabelResources& resources)
    : m_pName(std::move(name)), m_pLine(std::move(line)), m_instances(m_pLine->GetNameInstanceIndices().size()),
      m_eType(type), m_pResources(&resources)
{
}

bool PolylineNameView::IsValid(const ProximityCheck& proximity, const Library::LONGRECT& area) const
{
    return m_pLine->GetRect().Intersects(area) && proximity.IsVisible(m_pLine->GetRect());
}

Library::LONGPOSITION PolylineNameView::GetPosition() const
{
    const Library::LONGRECT& rect = m_pLine->GetRect();
    int32_t longitude = static_cast<int32_t>((int64_t{rect.lLeft} + rect.lRight) / 2);
    // A left edge greater than the right one means the rectangle crosses the 180th meridian, where
    // the plain average lands on the far side of the globe. Edges 17800000 and -17900000 average
    // to -50000, and half a turn more gives 17950000.
    if (rect.lLeft > rect.lRight)
        longitude += static_cast<int32_t>(kHalfTurn);
    return Library::LONGPOSITION(longitude, static_cast<int32_t>((int64_t{rect.lTop} + rect.lBottom) / 2));
}

void PolylineNameView::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool visible)
{
    if (!visible)
    {
        // Each fade is told that its name is hidden, while the labels stay as the last drawn frame
        // left them.
        for (NameData& instance : m_instances)
            instance.fade.GetCurrentAlpha(view, false);
        return;
    }
    for (NameData& instance : m_instances)
        instance.labels.clear();
    const Renderer::CTextStyleParams style(m_pResources->GetTextStyle(m_eType));
    const ViewStreetScreen screen(view, *m_pLine, style, region.m_Bounds);
    const std::vector<uint64_t>& segments = m_pLine->GetNameInstanceIndices();
    for (size_t i = 0; i < m_instances.size(); ++i)
    {
        NameData& instance = m_instances[i];
        instance.labels = LayOutStreetName(screen, *m_pName, static_cast<size_t>(segments[i]));
        // A line of segments each shorter than the name, bending gently, carries it where it runs straight.
        if (instance.labels.empty())
            instance.labels = LayOutStreetNameAlongLine(screen, *m_pName);
        // A name that neither layout can fit asks for no room, and its fade is left untouched this
        // frame.
        if (instance.labels.empty())
            continue;
        // The squares of all the labels go in together, so one answer decides for the whole name
        // and it is never drawn in part.
        const bool placed = region.TryPlaceAll(CoverSquares(instance.labels));
        uint8_t alpha = 255;
        // With the debug switch on the fade is not consulted, and the name is drawn at full alpha
        // even where it found no room.
        if (!view.m_DebugGuiData.m_bDrawAllCollections)
            alpha = instance.fade.GetCurrentAlpha(view, placed);
        // A label that lost its place to another is not drawn over it while it would fade out.
        if (!placed && !view.m_DebugGuiData.m_bDrawAllCollections)
            instance.labels.clear();
        else if (alpha > 0)
            DrawStreetName(view, style, instance.labels, alpha);
    }
}

void PolylineNameView::DrawStreetName(C3DMapView& view, const Renderer::CTextStyleParams& style,
                                      const std::vector<Label>& labels, uint8_t alpha)
{
    Renderer::CFontDrawer& drawer = view.GetDrawer();
    // Alpha goes into the top byte above white: 128 gives 0x80FFFFFF.
    const uint32_t colour = (uint32_t{alpha} << 24) | 0xFFFFFFu;
    for (const Label& label : labels)
        drawer.RenderText(style, Renderer::CTextDrawParams{&label.text, label.position, -1.0f, colour, label.angle});
}
}  // namespace Map
