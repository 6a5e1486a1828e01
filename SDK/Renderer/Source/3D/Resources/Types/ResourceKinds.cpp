/*
 * Holds the live counters of each kind of GPU object and registers the kinds, their states and
 * their type names. CRendererResourceStateTemplate adds to the counters when a state is
 * constructed with a size and type, and subtracts when it is destroyed. Its GetResourceInfo then
 * reads them together with the names registered here to build the usage report.
 */
#include "Renderer/Source/3D/Resources/Types/ResourceKinds.h"

#include "Root/Source/Base/RTTIRegistration.h"

// The counters are constant-initialised to zero, so they are ready before any constructor runs,
// even that of a static object in another source file. They are plain integers without a lock, so
// states of one kind must not be made or deleted on two threads at once.
int32_t Library::CShaders::ms_nCount[kTypeCount] = {};
int32_t Library::CShaders::ms_nSize[kTypeCount] = {};
int32_t Library::CTextures::ms_nCount[kTypeCount] = {};
int32_t Library::CTextures::ms_nSize[kTypeCount] = {};
// Indexed by EType, with sizes in bytes. Two depth buffers of 1,048,576 bytes each leave
// ms_nCount[RbDepth] at 2 and ms_nSize[RbDepth] at 2,097,152, reported as "RbDepth: 2048 kB(2)";
// deleting one brings them to 1 and 1,048,576.
int32_t Renderer::CRenderBuffers::ms_nCount[kTypeCount] = {};
int32_t Renderer::CRenderBuffers::ms_nSize[kTypeCount] = {};
int32_t Renderer::CRenderTargets::ms_nCount[kTypeCount] = {};
int32_t Renderer::CRenderTargets::ms_nSize[kTypeCount] = {};
int32_t Renderer::CVertexBuffers::ms_nCount[kTypeCount] = {};
int32_t Renderer::CVertexBuffers::ms_nSize[kTypeCount] = {};
int32_t Renderer::CDrawingStateCaches::ms_nCount[kTypeCount] = {};
int32_t Renderer::CDrawingStateCaches::ms_nSize[kTypeCount] = {};

// The states name CRendererResourceState as their base and leave out the template between them,
// which isn't registered itself. The kinds are registered too because the report takes its heading
// from the kind's class info. A type added to an EType also needs its ENUM_CONST below, as the
// report looks up the constant's name there.
BEGIN_REGISTER_CLASS(Renderer::CRendererResourceState, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(Library::CShaders, Root::CBaseObject)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Library::CShaderState, Renderer::CRendererResourceState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Library::CTextures, Root::CBaseObject)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Library::CTextureState, Renderer::CRendererResourceState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CRenderBuffers, Root::CBaseObject)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CRenderBufferState, Renderer::CRendererResourceState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CRenderTargets, Root::CBaseObject)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CRenderTargetState, Renderer::CRendererResourceState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CVertexBuffers, Root::CBaseObject)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CVertexBufferState, Renderer::CRendererResourceState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CDrawingStateCaches, Root::CBaseObject)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CDrawingStateCacheState, Renderer::CRendererResourceState)
END_REGISTER_CLASS()

// clang-format off
BEGIN_REGISTER_ENUM_IN_SCOPE(Library::CShaders::EType, "Library::CShaders")
ENUM_CONST(StVertex) ENUM_CONST(StPixel) ENUM_CONST(StProgram)
END_REGISTER_ENUM()
BEGIN_REGISTER_ENUM_IN_SCOPE(Library::CTextures::EType, "Library::CTextures")
ENUM_CONST(TtNonCompressed8888) ENUM_CONST(TtNonCompressed888) ENUM_CONST(TtNonCompressed4444)
ENUM_CONST(TtNonCompressed5551) ENUM_CONST(TtNonCompressed565) ENUM_CONST(TtCompressed)
ENUM_CONST(TtDecompressed8888) ENUM_CONST(TtDecompressed888) ENUM_CONST(TtDecompressed4444)
ENUM_CONST(TtDecompressed5551) ENUM_CONST(TtDecompressed565) ENUM_CONST(TtNormalmap) ENUM_CONST(TtAlpha8)
ENUM_CONST(TtRenderTexture) ENUM_CONST(TtHeightmap) ENUM_CONST(TtText) ENUM_CONST(TtTextureAtlas)
END_REGISTER_ENUM()
BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CRenderBuffers::EType, "Renderer::CRenderBuffers")
ENUM_CONST(RbColor) ENUM_CONST(RbDepth) ENUM_CONST(RbStencil) ENUM_CONST(RbStencilAndStencil)
END_REGISTER_ENUM()
BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CRenderTargets::EType, "Renderer::CRenderTargets")
ENUM_CONST(Rt)
END_REGISTER_ENUM()
BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CVertexBuffers::EType, "Renderer::CVertexBuffers")
ENUM_CONST(VbtIndex) ENUM_CONST(VbtVertex)
END_REGISTER_ENUM()
BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CDrawingStateCaches::EType, "Renderer::CDrawingStateCaches")
ENUM_CONST(Dsc)
END_REGISTER_ENUM()
// clang-format on
