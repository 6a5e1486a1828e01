#pragma once

#include "Map/Source/Map/Objects/Marks/C3DMapMarkObject.h"

#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include "Library/Source/Math/Point4.h"

#include <cstdint>
#include <vector>

// A 3D mark of one shape and one material of a Wavefront OBJ model: a triangle list of its own, one 32-byte
// vertex a corner (position, normal, texture coordinate; 16-bit indices), and the four Blinn parameters of the
// material. The Blinn effect reads the parameters from the drawn object at every draw, under the names
// "BlinnShadingModel::colorAmbient", "::colorDiffuse", "::colorSpecular" and "::shininess", so a mark's colours
// change without a new effect.
class BlinnShadingModel : public C3DMapMarkObject
{
    DECLARE_CLASS(BlinnShadingModel)

public:
    using TVertex = Renderer::CVB_P3N3T2::TData0;

    BlinnShadingModel();
    BlinnShadingModel(const BlinnShadingModel&) = delete;
    BlinnShadingModel& operator=(const BlinnShadingModel&) = delete;

    uint32_t GetBBoxColor() const override { return ms_clrBBox; }
    uint32_t GetBSphereColor() const override { return ms_clrBSphere; }
    // The render data of the object's own buffer, whether or not it is to be prepared.
    Renderer::CVertexBufferBaseRenderData* GetRenderData(bool prepare) override;
    std::vector<Root::CBaseObject*>* GetInstanceData() override { return &mInstances; }

    Renderer::CVB_P3N3T2& GetGeometry() { return mVertexBuffer; }

    Library::Point4 mColorAmbient = Library::Point4::White;
    Library::Point4 mColorDiffuse = Library::Point4::Black;
    Library::Point4 mColorSpecular = Library::Point4::Black;
    float mShininess = 0.0f;

    static uint32_t ms_clrBBox;
    static uint32_t ms_clrBSphere;

private:
    std::vector<Root::CBaseObject*> mInstances;
    Renderer::CVB_P3N3T2 mVertexBuffer;
};
