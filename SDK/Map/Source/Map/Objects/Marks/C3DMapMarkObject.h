#pragma once

#include "Map/Source/Map/Objects/Marks/C3DMapMarkSettings.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <cstdint>

class C3DMapView;

// One drawable piece of a 3D model standing at a geographic point: placed at a position with a height, turned
// about its local x and y axes and scaled with the camera distance by the settings that all marks of its model
// share. Its owner places it every frame on the map view's thread:
//
//   mark.SetTransformation(Library::Point3d(742000, 4373000, 0), Library::Point2(0.0f, heading));
//   mark.UpdateMatrix(view);
//
// Without settings a mark stands at its position unturned, at scale 1.
class C3DMapMarkObject : public Renderer::CGeometryObject
{
    DECLARE_CLASS(C3DMapMarkObject)

public:
    C3DMapMarkObject() = default;

    // position: x longitude, y latitude in 1e-5 degree, z height; rotation in degrees. The settings' height
    // above ground and rotation are added.
    void SetTransformation(const Library::Point3d& position, const Library::Point2& rotation);
    void UpdateMatrix(C3DMapView& view);
    float GetCurrentModelScale(float distance);
    void SetMatrixType(EMatrixGenType type) { m_eMatrixType = type; }
    EMatrixGenType GetMatrixType() const { return m_eMatrixType; }
    void SetSettings(const Library::ResPtr<C3DMapMarkSettings>& settings) { m_ptrSettings = settings; }

    // The owner moves the mark; it has nothing to update of its own.
    bool Update(const Renderer::CGeometryObjectUpdateParams& /*params*/) override { return true; }
    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }

    const Library::Point3d& GetPosition() const { return m_vPosition; }
    const Library::Point2& GetMarkRotation() const { return m_vMarkRotation; }

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    Library::Point3d m_vPosition{0.0, 0.0, 0.0};
    Library::Point2 m_vMarkRotation{0.0f, 0.0f};
    EMatrixGenType m_eMatrixType = ObjectKeepsOrientation;
    Library::ResPtr<C3DMapMarkSettings> m_ptrSettings;
};
