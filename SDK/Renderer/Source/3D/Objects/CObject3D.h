#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "Library/Source/Math/Matrix4.h"

#include <cstdint>

namespace Renderer
{
// The render passes an object or a group takes part in, as a bit set.
class CRenderPasses : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CRenderPasses)

public:
    enum ERenderPass : uint32_t
    {
        RpNone = 0,
        RpFirst = 1,
        RpSecond = 2,
        RpSecondImmediate = 4
    };

    CRenderPasses() = default;
    explicit CRenderPasses(uint32_t passes) : m_dwRenderPasses(passes) {}
    CRenderPasses(const CRenderPasses& other) : Root::CBaseObject(), m_dwRenderPasses(other.m_dwRenderPasses) {}
    CRenderPasses& operator=(const CRenderPasses& other)
    {
        m_dwRenderPasses = other.m_dwRenderPasses;
        return *this;
    }

    bool Has(ERenderPass pass) const { return (m_dwRenderPasses & pass) != 0; }

    uint32_t m_dwRenderPasses = RpFirst;
};

// The base of everything the engine draws: a resource with a model matrix (row vectors, the translation in row 3)
// and a transformation type that says which matrices place it on screen.
class CObject3D : public Library::CResource
{
    DECLARE_CLASS(Renderer::CObject3D)

public:
    enum ETransformationType : int32_t
    {
        TtCameraOnly = 0,               // vertices in local scene coordinates, camera only
        TtCameraAndObject = 1,          // model matrix, then camera
        TtCameraAndObjectPosition = 2,  // the model translation only (and element 0 as an x scale), then camera
        TtViewport = 3,                 // viewport pixels, no camera
        TtViewportAndObject = 4,        // model matrix in viewport pixels
        TtNormalizedDevice = 5          // -1 to 1, no camera
    };

    void SetTransformationType(ETransformationType type) { m_eTransformation = type; }
    ETransformationType GetTransformationType() const { return m_eTransformation; }
    // The model matrix in main memory.
    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 64 : 0; }

    Library::Matrix4 m_matModel = Library::Matrix4::m_Identity;
    ETransformationType m_eTransformation = TtCameraOnly;
};
}  // namespace Renderer

DECLARE_ENUM(Renderer::CRenderPasses::ERenderPass)
DECLARE_ENUM(Renderer::CObject3D::ETransformationType)
