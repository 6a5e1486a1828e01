#include "Map/Source/Map/Utils/PathRibbon/CMapViewPathSurface.h"

#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/Terrain/C3DMapHeightmap.h"

namespace Map
{
bool CMapViewPathSurface::HeightsLoaded(const Library::LONGRECT& area) const
{
    C3DMapHeightmap& heightmap = m_View.GetHeightmap();
    // Without a heightmap in the loaded maps the flat map lies at height 0: there is nothing to wait for.
    int columns = 0;
    int rows = 0;
    int spacing = 0;
    int levels = 0;
    if (!heightmap.GetCellInfo(columns, rows, spacing, levels))
        return true;
    return heightmap.IsHeightmapCached(area);
}

float CMapViewPathSurface::XFactor() const
{
    return m_View.GetCamera().m_fCorrectionX;
}

void CMapViewPathSurface::Lift(Renderer::CGeometryObject& object, Library::Point3* vertices, size_t count,
                               size_t stride, float addHeight) const
{
    C3DTools::AddHeightToVertices(&object, vertices, count, stride, m_View, addHeight);
}
}  // namespace Map
