/*
 * Registers the GL-side state classes with the RTTI system, each under its API-neutral base class.
 * A state class added to the header with DECLARE_CLASS needs its own pair of registration macros
 * here.
 */
#include "Renderer/Source/3D/Rendering/OpenGL/GLStates.h"

#include "Root/Source/Base/RTTIRegistration.h"

BEGIN_REGISTER_CLASS(Renderer::CShaderStateGL2, Library::CShaderState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CTextureStateGL, Library::CTextureState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CVertexBufferStateGL, Renderer::CVertexBufferState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CRenderTargetStateGL, Renderer::CRenderTargetState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CRenderBufferStateGL, Renderer::CRenderBufferState)
END_REGISTER_CLASS()
BEGIN_REGISTER_CLASS(Renderer::CDrawingStateCacheStateGL, Renderer::CDrawingStateCacheState)
END_REGISTER_CLASS()
