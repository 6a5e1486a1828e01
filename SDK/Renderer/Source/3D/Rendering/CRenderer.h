/*
 * Defines the interface between the engine and the graphics device: a base class that holds the
 * shared state, and pure virtual methods that a back end fills in. Callers reach the single object
 * through ms_pRenderer or Current(), create a view first and then work with resources, matrices
 * and states. Non-virtual SetState filters changes and calls the virtual SetStateInternal, so a
 * back end sees only real changes, apart from SetDefaultStates. The base getters read protected
 * members such as the viewport, matrices and render target, which the back end's setters have to
 * keep current.
 */
#pragma once

#include "Renderer/Source/3D/Rendering/RenderStates.h"
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/3D/Resources/Types/ResourceKinds.h"
#include "Renderer/Source/3D/Resources/Types/TextureRenderSettings.h"

#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "Library/Source/Screen/CRect.h"
#include "PAL/Graphics/GL/HostView.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace Library
{
class CImage;
class CTexture;
}  // namespace Library

namespace Renderer
{
class CRenderTarget;
class CRenderBuffer;

// Passed to CreateVertexBuffer; how each value maps to the device is up to the back end.
enum EVertexBufferUsage : int32_t
{
    VbuStaticInit,
    VbuStatic,
    VbuDynamic
};

// The abstract renderer: the one object through which the engine and the GPU resources reach the graphics device.
// One per process (ms_pRenderer), made by class name on first use, initialised by its first view, destroyed by
// Destroy. Render states are set through the cached front and reach the back end only when they change.
//
//   if (Renderer::CRenderer::ms_pRenderer == nullptr) Renderer::CRenderer::Instantiate();
//   Renderer::CRenderer* renderer = Renderer::CRenderer::ms_pRenderer;
//   renderer->CreateView(&hostView);
//   renderer->SetState(Renderer::RsDepthTest, false);
class CRenderer : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CRenderer)

public:
    using EPixelFormat = Library::C3DTypes::EPixelFormat;
    using FormatSet = std::set<EPixelFormat>;

    // clang-format off
    enum ECaps : uint32_t
    {
        // Each capability is a single bit, so several can be joined with | and tested in one call
        // of TCaps::Has. A new one needs an unused bit.
        RcWireframe = 0x1, RcFloatingPoints = 0x2, RcFixedPoints = 0x4, RcNonPowerOf2Texture = 0x8,
        RcLimitedNonPowerOf2Texture = 0x10, RcVertexBuffer = 0x20, RcGenerateMipmaps = 0x40, RcS3TC = 0x80,
        RcDXT_3DLabs = 0x100, RcPVRTC = 0x200, RcATC = 0x400, RcETC = 0x800, RcRB = 0x1000,
        RcRBDiscard = 0x2000, RcRBInvalidate = 0x4000, RcRBBlit = 0x8000, RcRBMultisample = 0x10000,
        RcDrawTexture = 0x20000, RcShadersCompiler = 0x40000, RcBinaryShadersCache = 0x80000,
        RcDrawingStateCache = 0x100000, RcDepthTexture = 0x200000, RcAnisotropicFiltering = 0x400000,
        RcCopyVertexBuffer = 0x800000
    };
    // clang-format on

    struct TCaps
    {
        uint32_t m_dwCaps = 0;
        bool m_bShaders = false;
        bool m_bSoftwareRenderer = false;
        int32_t m_iVersionMajor = 0;
        int32_t m_iVersionMinor = 0;
        Root::CString m_strVendor;
        Root::CString m_strVersion;
        Root::CString m_strRenderer;
        Root::CString m_strExtensions;
        Root::CString m_strPlatformExtensions;
        // Sets of this type are what ChooseColorPixelFormat and ChooseDepthPixelFormat search; an
        // empty one makes them return PfUnknown.
        FormatSet m_setTextureColorFormats;
        int32_t m_nMaxTextureSize = 0;
        int32_t m_nMaxTextureUnits = 0;
        // Starts at 1, the ratio that means no anisotropic filtering, rather than at 0.
        int32_t m_nMaxAnisotropy = 1;
        FormatSet m_setTextureDepthFormats;
        FormatSet m_setTextureStencilFormats;
        int32_t m_nMaxRenderbufferSize = 0;
        int32_t m_nMaxRenderbufferSamples = 0;
        FormatSet m_setRenderbufferColorFormats;
        FormatSet m_setRenderbufferDepthFormats;
        FormatSet m_setRenderbufferStencilFormats;
        std::vector<int32_t> m_arrBinaryShaderFormats;
        // The ranges start at -1, which no real line width or point size can be, so an unfilled
        // range can be told from a reported one.
        float m_fLineWidthRange[2] = {-1.0f, -1.0f};
        float m_fAALineWidthRange[2] = {-1.0f, -1.0f};
        float m_fPointSizeRange[2] = {-1.0f, -1.0f};
        float m_fAAPointSizeRange[2] = {-1.0f, -1.0f};
        int32_t m_nMaxMultiSamplingLevel = 0;
        int32_t m_nMultiSamplingLevel = 0;
        EPixelFormat m_eWindowColorFormat = Library::C3DTypes::PfRGB565;
        EPixelFormat m_eWindowDepthFormat = Library::C3DTypes::PfDepth16;
        // PfUnknown is also what the format choice returns when nothing fits, so an unset format
        // and a failed choice look alike.
        EPixelFormat m_eRenderbufferColorFormat = Library::C3DTypes::PfUnknown;
        EPixelFormat m_eRenderbufferDepthFormat = Library::C3DTypes::PfUnknown;
        EPixelFormat m_eTextureColorFormat = Library::C3DTypes::PfUnknown;
        EPixelFormat m_eTextureDepthFormat = Library::C3DTypes::PfUnknown;

        // True only when every asked bit is present. With m_dwCaps 0x28, Has(0x28) is true, but
        // Has(0x60) is false, since 0x28 & 0x60 leaves just 0x20. Has(0) is true for any device.
        bool Has(uint32_t caps) const { return (m_dwCaps & caps) == caps; }
    };

    // One precision format a shader kind reports: kind 0 to 5 (low, medium, high float; low, medium, high int).
    struct ShaderPrecision
    {
        int32_t m_nType = 0;
        int32_t m_nRangeLow = 0;
        int32_t m_nRangeHigh = 0;
        int32_t m_nPrecision = 0;
    };

    CRenderer();
    ~CRenderer() override;
    // The object owns the raw pointers in m_arrResourceStates and deletes them in CheckResources;
    // a copy would delete them a second time.
    CRenderer(const CRenderer&) = delete;
    CRenderer& operator=(const CRenderer&) = delete;

    // Makes the singleton of the platform's renderer class; true when one exists afterwards.
    static bool Instantiate();
    // The singleton, made on first use.
    static CRenderer& Current()
    {
        // Testing first avoids the warning that Instantiate logs when a renderer exists. Its
        // result is not looked at, so callers need a platform on which a renderer class can be
        // made; code that has to handle failure calls Instantiate itself and checks its result.
        if (ms_pRenderer == nullptr)
            Instantiate();
        return *ms_pRenderer;
    }
    // References obtained from Current() and pointers copied from ms_pRenderer dangle afterwards.
    // Release GPU resources first, or the destructor reports them as not removed.
    static void Destroy();
    static Root::CString GetName();
    // Static, so a format can be chosen from any set without a renderer. Test the result for
    // PfUnknown before use.
    static EPixelFormat ChooseColorPixelFormat(EPixelFormat requested, EPixelFormat window, const FormatSet& set);
    static EPixelFormat ChooseDepthPixelFormat(EPixelFormat requested, EPixelFormat window, const FormatSet& set);

    // First-view initialisation: Initialize, the capability report and the suppression of capabilities that must not
    // be used. True when the renderer is initialised afterwards.
    bool Create(PAL::Graphics::IHostView* view);
    bool IsInitialized() const { return m_bInitialized; }
    // The capability report's lines ("Max texture size: 16384") and the shader precisions, as Create logs them.
    std::vector<Root::CString> CapsReport() const;
    std::vector<Root::CString> PrecisionReport() const;
    const TCaps& GetCaps() const { return m_Caps; }
    uint32_t GetResourcesSize() const;
    // Deletes the state objects as well as counting, so it belongs to shutdown. False when any
    // kind still had a count or a size.
    bool CheckResources();
    // The viewport's lower-left corner, counted from the bottom of the current view.
    void GetViewportOffset(int& x, int& y);
    const std::unordered_map<int, std::vector<ShaderPrecision>>& GetShaderPrecisions() const
    {
        return m_mapShaderPrecisions;
    }
    // Entries are null once CheckResources has run, so test each before use.
    const std::vector<CRendererResourceState*>& GetResourceStates() const { return m_arrResourceStates; }
    CRenderTarget* GetCurrentRenderTarget() const { return m_pCurrentRenderTarget; }
    const Library::Matrix4& GetProjectionMatrix() const { return m_matProjection; }
    const Library::Matrix4& GetModelViewMatrix() const { return m_matModelView; }
    // Whether the last matrix set was none (the identity).
    bool IsProjectionIdentity() const { return m_bProjectionIdentity; }
    bool IsModelViewIdentity() const { return m_bModelViewIdentity; }
    const Library::CRect& GetViewport() const { return m_rcViewport; }

    // The state front: the cached value of a state, and setters that reach SetStateInternal only on a change.
    bool GetState(int id, const bool*) const { return ms_boolStates[id]; }
    // The pointer argument is never read; its type selects the overload, because C++ cannot
    // overload on the return type alone. A null pointer of the right type is enough.
    int GetState(int id, const int*) const { return ms_intStates[id]; }
    unsigned GetState(int id, const unsigned*) const { return ms_unsignedStates[id]; }
    float GetState(int id, const float*) const { return ms_floatStates[id]; }
    // Refers into the cache itself, so copy the value to save and restore a state. Through a kept
    // reference, the later SetState would compare the cache with itself, find no change and
    // restore nothing.
    const Library::Point2& GetState(int id, const Library::Point2*) const { return ms_point2States[id]; }
    const Library::CRect& GetState(int id, const Library::CRect*) const { return ms_rectStates[id]; }
    void SetState(int id, bool value);
    void SetState(int id, int value);
    // The argument's type picks the cache, so a state has to be set and read with one type
    // throughout. SetState(RsColorWriteMask, 15) would take the int overload and leave the
    // unsigned cache unchanged; 15u reaches the one SetDefaultStates fills.
    void SetState(int id, unsigned value);
    void SetState(int id, float value);
    void SetState(int id, const Library::Point2& value);
    void SetState(int id, const Library::CRect& value);

    virtual bool Initialize(PAL::Graphics::IHostView* view) = 0;
    virtual int GetRendererIdentifier() const = 0;
    virtual bool CreateView(PAL::Graphics::IHostView* view) = 0;
    virtual bool DeleteView(PAL::Graphics::IHostView* view) = 0;
    virtual void SetViewSize(PAL::Graphics::IHostView* view, int width, int height) = 0;
    virtual void SetCurrentView(PAL::Graphics::IHostView* view) = 0;
    // GetViewportOffset relies on the height given here and passes both values in as 0.
    virtual void GetCurrentViewSize(int& width, int& height) = 0;
    virtual PAL::Graphics::IHostView* GetCurrentNativeView() = 0;
    virtual void Finish() = 0;
    virtual void SwapBuffers() = 0;
    virtual void Screenshot(Library::CImage& image) = 0;
    virtual void Clear(unsigned buffers) = 0;
    // An override has to store the rectangle in m_rcViewport, which GetViewport and
    // GetViewportOffset read.
    virtual void SetViewport(const Library::CRect& rect) = 0;
    // Likewise, GetCurrentRenderTarget returns m_pCurrentRenderTarget, so an override has to keep
    // it up to date.
    virtual void SetCurrentRenderTarget(CRenderTarget* target) = 0;
    virtual void CreateRenderTarget(CRenderTarget* target) = 0;
    virtual void DeleteRenderTarget(CRenderTarget* target) = 0;
    virtual bool IsRenderTargetValid(const CRenderTarget* target) = 0;
    virtual void DiscardRenderTarget(CRenderTarget* target, unsigned buffers) = 0;
    virtual void InvalidateRenderTarget(CRenderTarget* target, unsigned buffers) = 0;
    virtual void BlitRenderTarget(CRenderTarget* source, CRenderTarget* destination, unsigned buffers) = 0;
    virtual void PresentRenderBuffer(CRenderTarget* target) = 0;
    virtual void AttachBufferToRenderTarget(CRenderTarget* target, Library::C3DTypes::EBufferType type) = 0;
    virtual void DetachBufferFromRenderTarget(CRenderTarget* target, Library::C3DTypes::EBufferType type) = 0;
    virtual void ClearRenderTarget(CRenderTarget* target, unsigned color, unsigned buffers) = 0;
    virtual bool CreateRenderBuffer(CRenderBuffer* buffer) = 0;
    virtual void DeleteRenderBuffer(CRenderBuffer* buffer) = 0;
    // The three shader methods have default bodies that do nothing, so a back end without shaders
    // need not override them; one with shaders overrides all three.
    virtual bool CreateShader(Library::CShaderState** state, const void* source, int length,
                              Library::CShaders::EType kind);
    virtual bool BindShader(const Library::CShaderState* state);
    virtual void DeleteShader(Library::CShaderState** state);
    virtual void SetTextureStates(Library::CTextureState* state, const Library::TTextureRenderSettings& settings) = 0;
    virtual bool CreateTexture(Library::CTexture* texture, Library::CTextures::EType kind) = 0;
    virtual void UpdateTextureByImage(Library::CTexture* texture, const Library::CImage* image, int x, int y) = 0;
    virtual void BindTexture(const Library::CTextureState* state, unsigned unit) = 0;
    // The double pointer lets an override clear the caller's own pointer along with the object.
    virtual void DeleteTexture(Library::CTextureState** state) = 0;
    virtual bool CreateVertexBuffer(CVertexBufferState** state, int size, bool index, EVertexBufferUsage usage,
                                    const void* data, int dataSize, const char* name) = 0;
    virtual void UpdateVertexBuffer(CVertexBufferState* state, int offset, const void* data, int size) = 0;
    virtual void CopyVertexBuffer(CVertexBufferState* source, int sourceOffset, CVertexBufferState* destination,
                                  int destinationOffset, int size) = 0;
    virtual void DeleteVertexBuffer(CVertexBufferState** state) = 0;
    virtual bool CreateDrawingStateCache(CDrawingStateCacheState** state) = 0;
    virtual void SetDrawingStateCache(CDrawingStateCacheState* state) = 0;
    virtual void DeleteDrawingStateCache(CDrawingStateCacheState** state) = 0;
    // None means the identity.
    virtual void SetProjectionMatrix(const Library::Matrix4* matrix) = 0;
    // The identity flag has to change together with the matrix, because IsModelViewIdentity reads
    // the flag and does not compare matrices.
    virtual void SetModelViewMatrix(const Library::Matrix4* matrix) = 0;
    virtual void SetTextureMatrix(const Library::Matrix4* matrix) = 0;
    virtual const Root::CString& GetShaderPath() const = 0;
    virtual Root::CString ExtendShaderDefine(const Root::CString& define) const = 0;
    // Also receives the bool states, as 0 or 1, so an override tells flags from int states by the
    // id. The cache already holds the new value when SetState makes this call.
    virtual void SetStateInternal(int id, int value) = 0;
    virtual void SetStateInternal(int id, unsigned value) = 0;
    virtual void SetStateInternal(int id, const float& value) = 0;
    virtual void SetStateInternal(int id, const Library::Point2& value) = 0;
    virtual void SetStateInternal(int id, const Library::CRect& value) = 0;
    // Writes every state's default into the caches and applies it without comparing.
    virtual void SetDefaultStates();
    virtual void DeleteCollectedResources() = 0;

    // Owns the renderer: null before Instantiate succeeds and again after Destroy.
    static CRenderer* ms_pRenderer;
    // Tried in order by Instantiate. The list survives Destroy, so the next Instantiate tries the
    // same names.
    static std::vector<Root::CString> ms_arrRenderers;
    static std::vector<Root::CString> ms_arrOpenGLLibraries;
    static EPixelFormat ms_eColorFormat;
    // Unlike the colour format, this is not changed by Instantiate, so a value set beforehand
    // stays.
    static EPixelFormat ms_eDepthFormat;
    static int32_t ms_nSamples;
    static constexpr int kSuppressedCapsCount = 32;
    static ECaps ms_arrSuppressedCaps[kSuppressedCapsCount];
    static ECaps ms_arrSuppressedCapsSW[kSuppressedCapsCount];
    // These switches are static and start false; Destroy does not reset them, so they carry over
    // to the next renderer.
    static bool ms_bDisableFixedPoints;
    static bool ms_bDisableAlphaBlend;
    static bool ms_bDisableAlphaTest;
    static bool ms_bDisableTexturing;
    static bool ms_bAllowNVidiaNSight;
    static bool ms_bDisableCullFace;
    static bool ms_bRenderVerticalFlip;
    static bool ms_bForceRegularRendering;

    // What the device can do; filled by Initialize, trimmed by Create, read by every user of a feature.
    TCaps m_Caps;
    // While set, deleted textures and vertex buffers wait for DeleteCollectedResources.
    bool m_bCollectResources = false;

protected:
    void WriteCapsReport() const;
    void SuppressCaps();

    bool m_bInitialized = false;
    // The flags start true to match the identity matrices below.
    bool m_bProjectionIdentity = true;
    bool m_bModelViewIdentity = true;
    bool m_bTextureIdentity = true;
    Library::Matrix4 m_matProjection = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matModelView = Library::Matrix4::m_Identity;
    Library::Matrix4 m_matTexture = Library::Matrix4::m_Identity;
    Library::CRect m_rcViewport{0, 0, -1, -1};
    CRenderTarget* m_pCurrentRenderTarget = nullptr;
    std::vector<CRendererResourceState*> m_arrCollectedStates;
    // Owned: filled by the constructor with one blank state for each kind of resource, and deleted
    // by CheckResources.
    std::vector<CRendererResourceState*> m_arrResourceStates;
    std::unordered_map<int, std::vector<ShaderPrecision>> m_mapShaderPrecisions;

private:
    // One array for each value type, all indexed by the same ids. An id has a meaningful entry
    // only in the array of its own type; its entries in the others stay at their start values.
    // Being static, the values outlast a destroyed renderer.
    static bool ms_boolStates[RsStateCount];
    static int ms_intStates[RsStateCount];
    static unsigned ms_unsignedStates[RsStateCount];
    static float ms_floatStates[RsStateCount];
    static Library::Point2 ms_point2States[RsStateCount];
    static Library::CRect ms_rectStates[RsStateCount];
};
}  // namespace Renderer

DECLARE_ENUM(Renderer::CRenderer::ECaps)
