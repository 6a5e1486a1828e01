/*
 * Declares a renderer that holds the platform handles of its views next to a record of the GL
 * state it last set. The binding functions work against these records, so they are right only
 * while bindings go through them; a direct GL call would leave a record stale and a later binding
 * could be wrongly skipped. The records belong to the renderer and not to a view. CScopedSaveRT
 * relies on the framebuffer records to put bindings back after temporary work on another target.
 */
#pragma once

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Rendering/OpenGL/GLStates.h"

#include "PAL/Graphics/GL/CLowGL.h"

#include <unordered_map>

namespace Renderer
{
// The OpenGL ES renderer over the platform GL layer: one context, one view handle per host view, binding caches
// that keep repeated bindings away from GL, and the GL objects of render targets, render buffers, textures, vertex
// buffers and drawing-state caches. CRendererGL2, its shader variant, is the class this system makes.
class CRendererGL : public CRenderer
{
    DECLARE_CLASS(Renderer::CRendererGL)

public:
    // This sizes the record of bound textures and caps the reported number of units, so unit
    // indices run from 0 to 3.
    static constexpr int kTextureUnits = 4;

    CRendererGL();
    ~CRendererGL() override;

    bool Initialize(PAL::Graphics::IHostView* view) override;
    // Initialize compares this with 2 to decide whether to ask the platform layer for the shader
    // pipeline, so an override changes the context as well as the answer.
    int GetRendererIdentifier() const override { return 1; }
    bool CreateView(PAL::Graphics::IHostView* view) override;
    bool DeleteView(PAL::Graphics::IHostView* view) override;
    void SetViewSize(PAL::Graphics::IHostView* view, int width, int height) override;
    void SetCurrentView(PAL::Graphics::IHostView* view) override;
    void GetCurrentViewSize(int& width, int& height) override;
    PAL::Graphics::IHostView* GetCurrentNativeView() override;
    void Finish() override { CLowGL::glFinish(); }
    void SwapBuffers() override { CLowGL::GlSwapBuffers(m_hCurrentView); }
    void Screenshot(Library::CImage& image) override;
    void Clear(unsigned buffers) override;
    void SetViewport(const Library::CRect& rect) override;
    void SetCurrentRenderTarget(CRenderTarget* target) override;
    void CreateRenderTarget(CRenderTarget* target) override;
    void DeleteRenderTarget(CRenderTarget* target) override;
    bool IsRenderTargetValid(const CRenderTarget* target) override;
    void DiscardRenderTarget(CRenderTarget* target, unsigned buffers) override;
    void InvalidateRenderTarget(CRenderTarget* target, unsigned buffers) override;
    void BlitRenderTarget(CRenderTarget* source, CRenderTarget* destination, unsigned buffers) override;
    void PresentRenderBuffer(CRenderTarget* target) override;
    void AttachBufferToRenderTarget(CRenderTarget* target, Library::C3DTypes::EBufferType type) override;
    void DetachBufferFromRenderTarget(CRenderTarget* target, Library::C3DTypes::EBufferType type) override;
    void ClearRenderTarget(CRenderTarget* target, unsigned color, unsigned buffers) override;
    bool CreateRenderBuffer(CRenderBuffer* buffer) override;
    void DeleteRenderBuffer(CRenderBuffer* buffer) override;
    void SetTextureStates(Library::CTextureState* state, const Library::TTextureRenderSettings& settings) override;
    bool CreateTexture(Library::CTexture* texture, Library::CTextures::EType kind) override;
    void UpdateTextureByImage(Library::CTexture* texture, const Library::CImage* image, int x, int y) override;
    void BindTexture(const Library::CTextureState* state, unsigned unit) override;
    void DeleteTexture(Library::CTextureState** state) override;
    bool CreateVertexBuffer(CVertexBufferState** state, int size, bool index, EVertexBufferUsage usage,
                            const void* data, int dataSize, const char* name) override;
    void UpdateVertexBuffer(CVertexBufferState* state, int offset, const void* data, int size) override;
    void CopyVertexBuffer(CVertexBufferState* source, int sourceOffset, CVertexBufferState* destination,
                          int destinationOffset, int size) override;
    void DeleteVertexBuffer(CVertexBufferState** state) override;
    bool CreateDrawingStateCache(CDrawingStateCacheState** state) override;
    void SetDrawingStateCache(CDrawingStateCacheState* state) override;
    void DeleteDrawingStateCache(CDrawingStateCacheState** state) override;
    void SetProjectionMatrix(const Library::Matrix4* matrix) override;
    void SetModelViewMatrix(const Library::Matrix4* matrix) override;
    void SetTextureMatrix(const Library::Matrix4* matrix) override;
    const Root::CString& GetShaderPath() const override { return ms_strShaderPath; }
    // A hook for derived renderers; here the define comes back unchanged.
    Root::CString ExtendShaderDefine(const Root::CString& define) const override { return define; }
    void SetStateInternal(int id, int value) override;
    void SetStateInternal(int id, unsigned value) override;
    void SetStateInternal(int id, const float& value) override;
    void SetStateInternal(int id, const Library::Point2& value) override;
    void SetStateInternal(int id, const Library::CRect& value) override;
    void SetDefaultStates() override;
    void DeleteCollectedResources() override;
    virtual void GetDebugSettings(int& configIndex, bool& defaultDisplay) const;

    // GL applies texture bindings to the active unit, so the unit has to be selected before a
    // texture is bound to it.
    void SetActiveTextureUnit(unsigned unit);
    // Framebuffer bindings through the caches (GL_FRAMEBUFFER binds both read and draw).
    void BindRenderTarget(GLuint name);
    void BindSrcRenderTarget(GLuint name);
    void BindDstRenderTarget(GLuint name);
    void BindRenderBuffer(GLuint name);
    bool CheckRenderTargetStatus(GLuint name);

    // All bits set marks a binding as not yet known. Starting at 0 would make a first binding of
    // framebuffer 0 look like a repeat. The two names are separate because a blit reads from one
    // framebuffer and draws to another.
    GLuint m_uiReadFramebuffer = 0xFFFFFFFFu;
    GLuint m_uiDrawFramebuffer = 0xFFFFFFFFu;

    static int32_t ms_nForcedEGLConfigIndex;
    static bool ms_bDefaultDisplay;
    static bool ms_bAutoSampling;
    static Root::CString ms_strShaderPath;

protected:
    // The stored matrix and its identity flag are passed by reference, so one function serves the
    // projection, model-view and texture matrices, each with its own pair.
    void SetMatrix(int mode, const Library::Matrix4* matrix, Library::Matrix4& stored, bool& identity);
    // Above 256 KiB the shared vertex and index buffers are not used (0); 16 KiB on PowerVR SGX of platform 5.
    void ClampMegaBufferSizes() const;
    void FillCaps();
    // The target's buffer of the type attached to its attachment point(s), or name 0 there.
    void SetAttachment(CRenderTarget* target, Library::C3DTypes::EBufferType type, bool attach);

    // Unlike the names below this is signed, with -1 for unknown; Initialize then selects unit 0
    // explicitly.
    int32_t m_nActiveTextureUnit = -1;
    // One initialiser is written for each unit. If kTextureUnits grows, the list has to grow with
    // it, as further elements would start at 0, which is a valid name to bind.
    GLuint m_arrBoundTextures[kTextureUnits] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    GLuint m_uiRenderbuffer = 0xFFFFFFFFu;
    // The element-array binding is part of the bound vertex array object, so a change of this name
    // also changes which index buffer GL uses.
    GLuint m_uiVertexArray = 0xFFFFFFFFu;
    // The function, reference and mask go to GL together in one glStencilFunc call, while states
    // are set one id at a time, so the other two values have to be remembered. The initial values
    // match those of a new GL context.
    int32_t m_eStencilFunc = Library::C3DTypes::FtAlways;
    int32_t m_nStencilRef = 0;
    GLuint m_uiStencilFuncMask = 0xFFFFFFFFu;
    // The same holds for the three operations, which glStencilOp takes together.
    int32_t m_eStencilFailOp = Library::C3DTypes::OtKeep;
    int32_t m_eStencilDepthFailOp = Library::C3DTypes::OtKeep;
    int32_t m_eStencilPassOp = Library::C3DTypes::OtKeep;
    // Null before the first view is made and after DeleteView, until a view is created or made
    // current.
    PAL::Graphics::HBITMAPGL m_hCurrentView = nullptr;
    // The handles are released by DeleteView or the destructor; the host views are only keys and
    // are not deleted here.
    std::unordered_map<PAL::Graphics::IHostView*, PAL::Graphics::HBITMAPGL> m_mapViews;
};

// Restores, at the end of its scope, the read and draw framebuffers the renderer had bound when it was made.
class CScopedSaveRT
{
public:
    // The names come from the renderer's records, so no GL query is needed, but a framebuffer
    // bound behind the renderer's back is not noticed.
    explicit CScopedSaveRT(CRendererGL& renderer)
        : m_Renderer(renderer), m_uiRead(renderer.m_uiReadFramebuffer), m_uiDraw(renderer.m_uiDrawFramebuffer)
    {
    }
    ~CScopedSaveRT();
    // A copy would restore the same bindings a second time, at the end of another scope.
    CScopedSaveRT(const CScopedSaveRT&) = delete;
    CScopedSaveRT& operator=(const CScopedSaveRT&) = delete;

private:
    // Held by reference and used in the destructor, so the renderer has to outlive the scope.
    CRendererGL& m_Renderer;
    GLuint m_uiRead;
    GLuint m_uiDraw;
};
}  // namespace Renderer
