#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/CGlobeGroupManager.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>

namespace Library
{
class CEffect;
class COneParameterFunctionObject;
}  // namespace Library

namespace Map
{
// The earth in the map view's globe views (levels of detail 1 to 3). From 2000 km above the ground up it draws one
// textured sphere lit by the sun, and at level 3 the space around it and the atmosphere; nearer in, the globe's
// latitude/longitude cells of the level (a patch tree refined to the level's grid and culled per patch), flat or
// in the grid effect while the grid is shown. The sun's direction follows the engine's date and time (once a
// minute at most) and the lighting coefficient the skin's transition function of the ground distance; the shaders
// read both as statics of this class. Its objects live in the view's globe manager, shared by every view.
//
//   view.AddGeometryGroup(Map::EGeometryGroup::Globe, false);    // made by class
//   globe.ShowGrid(true);                                         // the cells in the grid effect
//
// A skin lacking a resource leaves what needs it undrawn (with a warning at Init); above level 3 nothing is drawn
// near in. Engine thread only.
class CGlobeGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CGlobeGroup)

public:
    CGlobeGroup();
    ~CGlobeGroup() override;
    CGlobeGroup(const CGlobeGroup&) = delete;
    CGlobeGroup& operator=(const CGlobeGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }
    void Update(float frameTime) override;
    // Takes the effects and the transition functions from the skin; the grid is hidden.
    void Init() override;
    // Lets go of the near view's effects and the transition functions.
    void Clear() override;

    void ShowGrid(bool show) { m_bShowGrid = show; }
    bool IsGridShown() const { return m_bShowGrid; }

    // The sphere object of the key from the manager (made when missing: true then), drawn with the effect.
    template <class T>
    bool AddObject(CGlobeGroupManager::EGlobeObjectID key, const Library::ResPtr<Library::CEffect>& effect);

    // The texture-cell grid by level of detail (GlobeGrid).
    static Library::Point2 GetCellSize(int lod);
    static void GetGridSize(int lod, int& columns, int& rows);
    static Library::Point2i GetCellXY(const Library::Point2& geo, int lod);
    static void GetCellXY(const Library::Point2& geo, int lod, int& x, int& y);
    static void SnapToGrid(float& value, bool up, float step);
    static void SnapToGrid(Library::Point2& value, bool up, const Library::Point2& step);
    static float GetGlobeLightingCoeficient() { return ms_fGlobeLightingCoeficient; }
    // The sun's direction (not normalised) at an engine time (seconds since 2001-01-01 UTC): x east at longitude 90,
    // y north, z towards longitude 0, the hour angle from the UTC time of day and a yearly declination.
    static Library::Point3 GetSunlightDirection(uint32_t time);

    static EProcessingMode ms_eProcessingMode;
    static float ms_fAtmosphereRadius;
    static Library::Point3 ms_vNormalizedLightDir;
    static float ms_fGlobeLightingCoeficient;
    // The share of the map's own land and sea colours the earth texture takes (0 far out, 1 near the ground).
    static float ms_fMapColours;

private:
    void UpdateLight();
    void UpdateCells();

    bool m_bShowGrid = false;
    // The engine time of the last sun update; 0 first, so that the first frame updates.
    uint32_t m_nSunTime = 0;
    Library::ResPtr<Library::COneParameterFunctionObject> m_ptrTransition;
    Library::ResPtr<Library::COneParameterFunctionObject> m_ptrMapColours;
    Library::ResPtr<Library::CEffect> m_ptrDetailed;
    Library::ResPtr<Library::CEffect> m_ptrDetailedFlat;
    Library::ResPtr<Library::CEffect> m_ptrDetailedGrid;
    Library::ResPtr<Library::CEffect> m_ptrSpecular;
    Library::ResPtr<Library::CEffect> m_ptrSpace;
    Library::ResPtr<Library::CEffect> m_ptrAtmosphere;
};
}  // namespace Map
