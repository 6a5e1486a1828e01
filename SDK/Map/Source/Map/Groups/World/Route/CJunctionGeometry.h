#pragma once

#include "Renderer/Source/3D/Objects/CGeometryObject.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"

#include <cstdint>
#include <vector>

namespace Map
{
// One raised junction arrow of the navigated route: its strip (top face, side walls, border band) in the vertex
// buffer of the object, drawn with the blend colour whose alpha fades in and out on the application tick, the
// rectangle of the path it was built along and the three corners of its head.
//
//   arrow.AnimateAlpha(1.0f, 500);                // a linear fade of 500 ms from where it stands
//   if (arrow.IsVisible(area)) Draw(arrow);
class CJunctionGeometry : public Renderer::CGeometryObject
{
    DECLARE_CLASS(Map::CJunctionGeometry)

public:
    CJunctionGeometry();
    CJunctionGeometry(const CJunctionGeometry&) = delete;
    CJunctionGeometry& operator=(const CJunctionGeometry&) = delete;

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &m_Instances; }

    // The fade's value at the application tick; a fade that has run its time stops there.
    float GetAlpha();
    // Nothing when the running fade already ends at the target; a duration of 0 sets it at once.
    void AnimateAlpha(float target, uint32_t duration);
    // The blend alpha times the factor, not below 0.
    void ScaleAlpha(float factor);
    // Takes the fade's value as the blend alpha; whether the area meets the arrow's rectangle and the alpha is above 0.
    bool IsVisible(const Library::LONGRECT& area);
    void UpdateRect(const std::vector<Library::LONGPOSITION>& points);
    const Library::LONGRECT& GetRect() const { return m_Rect; }

    void SetArrowGeometry(const std::vector<Library::Point3>& head) { m_Head = head; }
    // The head's left base, right base and tip, in the arrow's local frame.
    const std::vector<Library::Point3>& GetArrowGeometry() const { return m_Head; }
    void SetBaseHeight(float height) { m_fBaseHeight = height; }
    // The terrain height under the first point of the arrow's path.
    float GetBaseHeight() const { return m_fBaseHeight; }

    // Its fourth component carries the alpha.
    Library::Point4 m_clrBlend{1.0f, 1.0f, 1.0f, 1.0f};

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    std::vector<Root::CBaseObject*> m_Instances;
    // The fade: linear from its start value to its end value over its duration (ms) from its start tick (ms).
    float m_fFadeFrom = 0.0f;
    float m_fFadeTo = 0.0f;
    uint32_t m_nFadeDuration = 0;
    uint32_t m_nFadeStart = 0;
    Library::LONGRECT m_Rect;
    float m_fBaseHeight = 0.0f;
    std::vector<Library::Point3> m_Head;
};
}  // namespace Map
