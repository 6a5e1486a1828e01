#pragma once

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Objects/Models/C3DMapFileModelObject.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Screen/TRect.h"

#include <vector>

namespace Map
{
// The vehicle layer of a map view: every frame it stands each mark of the skin's vehicle model ("map/models/vehicle")
// at the position the view shows the vehicle at, turned to its heading and scaled with the camera distance by the
// marks' settings, and hands them to the renderer far to near in the second render pass. It publishes the screen
// rectangle the model covers (the middle 80 % of its marks' projected boxes, in view pixels, y down;
// C3DTools::kNoScreenRect when no vehicle was drawn), which markers and labels keep clear of. No smoothing of its own:
// the position module has already interpolated the position.
//
//   auto* vehicle = static_cast<Map::CVehicleGroup*>(view.GetGeometryGroupByClass(&Map::CVehicleGroup::m_ClassInfo));
//   const Library::TRect<float>& covered = vehicle->GetScreenRect();
//
// Made by its map view through the class registry. Engine thread only.
class CVehicleGroup : public C3DMapBaseGroup
{
    DECLARE_CLASS(Map::CVehicleGroup)

public:
    CVehicleGroup() = default;
    ~CVehicleGroup() override;
    CVehicleGroup(const CVehicleGroup&) = delete;
    CVehicleGroup& operator=(const CVehicleGroup&) = delete;

    EProcessingMode GetProcessingMode() const override { return ms_eProcessingMode; }
    void SetProcessingMode(EProcessingMode mode) const override { ms_eProcessingMode = mode; }

    // Takes the model from the skin (none: the layer draws nothing) and draws in the second pass only.
    void Init() override;
    // The model's marks destroyed and the model let go.
    void Clear() override;
    // The marks placed and the draw calls of the frame prepared; the levels of detail are not used.
    void PrepareData(const MapReader::Lod& current, const MapReader::Lod& preferred) override;
    // The prepared draw calls handed to the renderer; the time step is not used.
    void Update(float frameSeconds) override;

    const Library::TRect<float>& GetScreenRect() const { return m_screenRect; }
    const Library::DOUBLEPOSITION& GetVehiclePosition() const { return m_vehiclePosition; }
    const std::vector<Renderer::GeometryDrawCall>& GetDrawCalls() const { return m_vecDrawCalls; }

    // One mode for the vehicle layers of every map view.
    static EProcessingMode ms_eProcessingMode;

private:
    Library::ResPtr<C3DMapFileModelObject> m_ptrModel;
    std::vector<Renderer::GeometryDrawCall> m_vecDrawCalls;
    Library::TRect<float> m_screenRect = C3DTools::kNoScreenRect;
    Library::DOUBLEPOSITION m_vehiclePosition = Library::DOUBLEPOSITION::Invalid;
};
}  // namespace Map
