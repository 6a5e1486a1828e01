/*
 * Steps a full-screen quad through one frame of the layer's post pass, one table entry per Update
 * call. The first call of a frame runs SetUp, which remembers the frame's target, acquires the
 * textures and resolves the scene's depth; the later steps rely on those members. Steps that begin
 * a phase redirect the block draws that follow and return false, while steps that compose pick an
 * effect, bind the textures and go back to the frame's target through Finish. ReleaseBuffers
 * closes the frame, since each set-up acquires its textures anew.
 */
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Post/CCity2DPost.h"

#include "PAL/Graphics/GL/CLowGL.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
namespace
{
using Library::C3DTypes;
using Renderer::CRenderTarget;

CRenderTarget::BufferHandle Texture(C3DTypes::EPixelFormat format, int width, int height)
{
    return CRenderTarget::BufferHandle(CRenderTarget::AcquireTexture(format, width, height, 0, /*makePrivate=*/true));
}
}  // namespace

CCity2DPost::CCity2DPost(Library::CSkinManager& skins)
    : m_effectNoBlend(skins.Get(Root::CString("map/cityBuildings/effects/effectNoBlend.post"))),
      m_effectPeel(skins.Get(Root::CString("map/cityBuildings/effects/effect.postpeel")))
{
}

CCity2DPost::~CCity2DPost() = default;

const std::vector<CCity2DPost::EState>& CCity2DPost::StepsWithoutPeeling()
{
    static const std::vector<EState> s_steps{BeginOffscreen, Compose};
    return s_steps;
}

const std::vector<CCity2DPost::EState>& CCity2DPost::StepsWithPeeling()
{
    // The table gives the order, not the enum values: peeling runs 0, 2, 3, 1, and its four calls
    // return false, false, true, true.
    static const std::vector<EState> s_steps{BeginOffscreen, BeginPeel, ComposePeel, Compose};
    return s_steps;
}

// The peel textures are acquired only when peeling is on at this moment, so SetPeeling has to come
// before the frame's first Update.
void CCity2DPost::SetUp(CRenderTarget& target, uint32_t frame)
{
    m_nSetUpFrame = frame;
    m_pFrameTarget = &target;
    if (m_pOffscreen == nullptr)
    {
        m_pOffscreen = std::make_unique<CRenderTarget>();
        m_pOffscreen->Create();
    }
    m_nStep = 0;
    int width = 0;
    int height = 0;
    target.GetAttachmentDimensions(width, height);
    m_OffscreenColour = Texture(C3DTypes::PfRGBA8888, width, height);
    if (m_bPeeling)
    {
        m_PeelColour = Texture(C3DTypes::PfRGBA8888, width, height);
        m_PeelDepth = Texture(C3DTypes::PfDepth24Stencil8, width, height);
    }
    // The frame keeps its own colour (the blocks are laid over it) and gets the depth back with the blocks in it.
    target.Resolve(m_ResolvedColour, m_ResolvedDepth, /*invalidate=*/false);
    CRenderTarget::ReleasePrivateBuffer(m_ResolvedColour);
    Renderer::CRenderer& renderer = Renderer::CRenderer::Current();
    if (renderer.GetState(Renderer::RsMultisample, static_cast<const bool*>(nullptr)))
        renderer.SetState(Renderer::RsMultisample, false);
}

bool CCity2DPost::Update(const Renderer::CGeometryObjectUpdateParams& /*params*/)
{
    Renderer::CRenderer& renderer = Renderer::CRenderer::Current();
    CRenderTarget* target = renderer.GetCurrentRenderTarget();
    if (target == nullptr)
        return false;
    // The frame's own target must be current at the first call, because SetUp keeps whatever is
    // current as the one to compose onto.
    if (CLowGL::m_dwCurrentFrame != m_nSetUpFrame)
        SetUp(*target, CLowGL::m_dwCurrentFrame);
    const std::vector<EState>& steps = m_bPeeling ? StepsWithPeeling() : StepsWithoutPeeling();
    if (m_nStep >= steps.size())
        return false;
    switch (steps[m_nStep++])
    {
    case BeginOffscreen:
        m_pOffscreen->AttachBuffer(m_OffscreenColour);
        m_pOffscreen->AttachBuffer(m_ResolvedDepth);
        // Only the colour is cleared: the attached depth already holds the scene, which the blocks
        // are to be tested against.
        m_pOffscreen->Clear(0xFF0000u, C3DTypes::BColor);
        renderer.SetCurrentRenderTarget(m_pOffscreen.get());
        return false;
    case Compose:
        SetEffect(m_effectNoBlend);
        CRenderTarget::UpdateColorTexturesList(m_OffscreenColour);
        CRenderTarget::UpdateDepthTexturesList(m_ResolvedDepth);
        return Finish(renderer);
    case BeginPeel:
        // Here target is the offscreen one, current since BeginOffscreen. Its first colour and
        // depth are bound as textures before the peel pair replaces them as attachments.
        CRenderTarget::UpdateColorTexturesList(m_OffscreenColour);
        CRenderTarget::UpdateDepthTexturesList(m_ResolvedDepth);
        target->AttachBuffer(m_PeelColour);
        target->AttachBuffer(m_PeelDepth);
        target->Clear(0xFFu, C3DTypes::BColor | C3DTypes::BDepthAndStencil);
        return false;
    case ComposePeel:
        SetEffect(m_effectPeel);
        CRenderTarget::UpdateColorTexturesList(m_PeelColour, m_OffscreenColour);
        CRenderTarget::UpdateDepthTexturesList(m_PeelDepth);
        return Finish(renderer);
    }
    return false;
}

bool CCity2DPost::Finish(Renderer::CRenderer& renderer)
{
    // The quad draws into the frame's own target: a resolved copy of its colour would never reach the screen.
    (void)m_ResolvedDepth.Get();
    // Leaving the offscreen target before the quad is drawn also keeps its attached textures from
    // being read and written at once.
    renderer.SetCurrentRenderTarget(m_pFrameTarget);
    return true;
}

void CCity2DPost::ReleaseBuffers()
{
    // Detached first, so that the target holds no buffer that is released below. The resolved
    // depth goes too, so a caller that copies it must do so before this call.
    if (m_pOffscreen != nullptr)
        m_pOffscreen->DetachAllBuffers();
    // Once a frame: the end of the frame calls again, and a frame without the post pass has no target of its own.
    if (m_pFrameTarget != nullptr)
        Renderer::CRenderer::Current().SetCurrentRenderTarget(m_pFrameTarget);
    m_pFrameTarget = nullptr;
    // m_ResolvedColour is not in the list because SetUp has already released it.
    for (CRenderTarget::BufferHandle* buffer : {&m_ResolvedDepth, &m_OffscreenColour, &m_PeelColour, &m_PeelDepth})
        CRenderTarget::ReleasePrivateBuffer(*buffer);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCity2DPost, Renderer::CPostprocessObject)
END_REGISTER_CLASS()
