#pragma once

#include "Map/Source/Map/Groups/World/Borders/BordersLoadContext.h"
#include "Map/Source/Map/Groups/World/Borders/Styles/CBorderSettings.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/RoadStyleCamera.h"
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Map
{
// The drawable form of one border tile at its level of detail, kept in the border manager under the tile's id: the
// tile's lines are read on the workers, then built once on the engine thread into ribbons of two path types
// (0 country, 1 state: every other type byte counts as a state), flat around the tile's south-west corner at level 0
// (cut at the 240-unit terrain grid first), on the globe above it. Each frame the layer hands it the style map and
// the camera it is drawn with; a type shows while the camera is no higher above the ground than its record allows.
//
//   object.ProcessBorders(tile, loading, budget);     // budget: 0 at the start of the pass
//   if (object.HasAnyGeometry()) { object.SetStyle(&settings, RoadStyleCameraOf(view)); draw(object); }
//
// Engine thread only; the read carries the tile and finds the object again through the manager by the tile's id.
class BordersObject : public CPathGeometryObject, public AsyncReadState<BordersObject, BordersLoadContext>
{
    DECLARE_CLASS(Map::BordersObject)

public:
    // A waiting result is built only while the bytes built in the pass stay below this.
    static constexpr size_t kBuildBudget = 1024 * 1024;
    static constexpr size_t kPathTypes = 2;

    BordersObject(const Library::LONGRECT& area, const MapReader::Lod& level);
    ~BordersObject() override;

    const Library::LONGRECT& GetArea() const { return m_area; }
    const MapReader::Lod& GetLevel() const { return m_level; }
    // Starts the read, or builds a result that came while the budget allows, adding the bytes built.
    void ProcessBorders(const std::shared_ptr<MapReader::IBorderTile>& tile, const BordersLoading& loading,
                        size_t& budget);
    // Builds the ribbons of the lines, each type's after the other; the bytes written. Lines of fewer than two
    // points are left out.
    size_t GenerateGeometry(Root::IEnumerator<MapReader::IBorder::Ptr>& borders);
    void SetStyle(const CBorderSettingsMap* settings, const RoadStyleCamera& camera);
    // Of the debug drawing of the objects' bounds.
    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }

    // The style record of a path type's lines; null when the map has none.
    static const CBorderSettings* SettingsOf(const CBorderSettingsMap* settings, size_t pathType);
    // Line then outline colour at the zoom; white and black without a colour function.
    static CLinearSeqmentsTwoColorsFunction::Colors GetBorderColors(float zoom, const CBorderSettings& settings);
    // The width scale times the width function at the zoom, or times 5 without one.
    static float GetRoadWidth(float zoom, const CBorderSettings& settings);
    // The outline scale times the outline function at the zoom, or times 2 without one.
    static float GetBorderWidth(float zoom, const CBorderSettings& settings);

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

protected:
    bool IsTypeVisible(size_t pathType) override;
    bool FillPathInstanceData(CPathInstance& instance, size_t pathType) override;

private:
    void StartRead(const std::shared_ptr<MapReader::IBorderTile>& tile, const BordersLoading& loading);

    Library::LONGRECT m_area;
    MapReader::Lod m_level;
    float m_fCorrectionX;
    const CBorderSettingsMap* m_pSettings = nullptr;
    RoadStyleCamera m_camera;
};
}  // namespace Map
