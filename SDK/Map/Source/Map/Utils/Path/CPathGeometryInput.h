#pragma once

#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"

#include <units.h>

#include <cstdint>
#include <vector>

// One path to be drawn as a ribbon: its points with their distances along it, the points before and after the
// drawn piece (which shape its first and last join), the drawing options and its bounding rectangle and centre
// (the hover), computed once when first asked for.
//
//   CPathGeometryInput input(positions);   // distances along the positions, from 0
//   input.SetWidth(12.0f);                 // map units of latitude
//   input.SetRoundEnd(true);
//   input.PrepareInput();                  // the points before and after extrapolated, the rectangle computed
//
// Width is in map units of latitude, shift in half widths, add height a lift above the terrain.
class CPathGeometryInput
{
public:
    explicit CPathGeometryInput(const std::vector<Library::LONGPOSITION>& positions);
    explicit CPathGeometryInput(const std::vector<CPathPoint>& points) : m_Points(points) {}
    // The points first .. last - 1 with the source's own previous and next points and options; the rectangle,
    // hover and reference distance start afresh.
    CPathGeometryInput(const CPathGeometryInput& source, int first, int last);

    void SetPrevPoint(const CPathPoint& point) { m_PrevPoint = point; }
    void SetNextPoint(const CPathPoint& point) { m_NextPoint = point; }
    void SetRoundBegin(bool round) { m_bRoundBegin = round; }
    void SetRoundEnd(bool round) { m_bRoundEnd = round; }
    void SetWidth(float width) { m_fWidth = width; }
    void SetTexScale(float scale) { m_fTexScale = scale; }
    void SetShift(float shift) { m_fShift = shift; }
    void SetAddHeight(float height) { m_fAddHeight = height; }
    void SetOnGlobe(bool onGlobe) { m_bOnGlobe = onGlobe; }
    void SetPerpendicularCorners(bool perpendicular) { m_bPerpendicularCorners = perpendicular; }
    void SetContinuousTexCoords(bool continuous) { m_bContinuousTexCoords = continuous; }
    void SetReferenceDistance(int distance) { m_nReferenceDistance = distance; }

    const CPathPoint& GetPrevPoint() const { return m_PrevPoint; }
    const CPathPoint& GetNextPoint() const { return m_NextPoint; }
    bool GetRoundBegin() const { return m_bRoundBegin; }
    bool GetRoundEnd() const { return m_bRoundEnd; }
    float GetWidth() const { return m_fWidth; }
    float GetTexScale() const { return m_fTexScale; }
    float GetShift() const { return m_fShift; }
    float GetAddHeight() const { return m_fAddHeight; }
    bool GetOnGlobe() const { return m_bOnGlobe; }
    bool HasPerpendicularCorners() const { return m_bPerpendicularCorners; }

    int GetSize() const { return static_cast<int>(m_Points.size()); }
    // -1 gives the previous point and GetSize() the next one.
    const CPathPoint& GetPoint(int index) const;
    // Metres from the first point to the last; 0 without points.
    double GetLength() const;

    const Library::LONGRECT& GetRect();
    void CalculateRect();
    const Library::LONGPOSITION& GetHover();
    // False for an invalid area.
    bool IsVisible(const Library::LONGRECT& area);

    // Extrapolates the previous and next points that are not set and computes the rectangle and hover.
    void PrepareInput();
    // At least two points, all on the earth and no two consecutive ones equal, the previous and next points set,
    // finite options, a positive width and a texture scale other than 0.
    bool IsValid() const;

    // Texture V per metre along the path.
    float GetTexScaleMultiplicator() const;
    // Texture V of a point: its distance from the first point (on the globe, from the reference distance) times
    // the multiplier.
    float GetTextureV(int index, float multiplier) const;
    // A point as the builder lays it out: on the flat map relative to the hover, x scaled and y growing to the
    // south; on the globe in plain map units, y negated.
    Library::Point2 GetGeometryPoint(int index, float xScale) const;

    // The index of the point at a distance along points, an interpolated point inserted when none lies within
    // 1 m. A distance before the first point gives 0, one beyond the last point the last index, and an empty
    // vector -1.
    static int InsertNewPoint(std::vector<CPathPoint>& points, units::length::meter_t distance);

private:
    // The rectangle of the points and its centre, unless both are valid already.
    void EnsureRect();

    std::vector<CPathPoint> m_Points;
    CPathPoint m_PrevPoint;
    CPathPoint m_NextPoint;
    Library::LONGPOSITION m_Hover;
    Library::LONGRECT m_Rect;
    float m_fWidth = 0.0f;
    float m_fTexScale = 1.0f;
    float m_fShift = 0.0f;
    float m_fAddHeight = 1.0f;
    bool m_bRoundBegin = false;
    bool m_bRoundEnd = false;
    bool m_bOnGlobe = false;
    bool m_bPerpendicularCorners = false;
    bool m_bContinuousTexCoords = false;
    int m_nReferenceDistance = 0;
};
