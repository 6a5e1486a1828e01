#pragma once

#include "Renderer/Source/3D/Objects/CPostprocessObject.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CEffect;
class CSkinManager;
}  // namespace Library

namespace Renderer
{
class CRenderer;
}  // namespace Renderer

namespace Map
{
// The 2D city layer's post pass: drawn as a full-screen quad between the layer's block draws, it steps through a
// fixed sequence once a frame. Without peeling the first call sends the blocks drawn next into an offscreen colour
// texture over a copy of the scene's depth, the second composes that texture onto the frame's own target
// ("effectNoBlend.post"). With peeling two calls come between: the near blocks drawn again go into a second colour
// and depth pair, and the next call composes both onto the frame ("effect.postpeel"). A call past the sequence draws
// nothing; a new frame starts it again. The layer gives the depth copy, blocks in it, to the frame afterwards.
//
//   post.SetPeeling(false);
//   calls: {&post, {}}, blocks..., {&post, {}}     // BeginOffscreen, Compose
//   ... after the layer's draws: post.ReleaseBuffers();
//
// Engine thread only.
class CCity2DPost : public Renderer::CPostprocessObject
{
    DECLARE_CLASS(Map::CCity2DPost)

public:
    enum EState : uint32_t
    {
        BeginOffscreen = 0,
        Compose = 1,
        BeginPeel = 2,
        ComposePeel = 3,
    };

    explicit CCity2DPost(Library::CSkinManager& skins);
    ~CCity2DPost() override;
    CCity2DPost(const CCity2DPost&) = delete;
    CCity2DPost& operator=(const CCity2DPost&) = delete;

    void SetPeeling(bool peeling) { m_bPeeling = peeling; }
    bool IsPeeling() const { return m_bPeeling; }
    // One step; true asks the renderer to draw the quad now with the effect the step set.
    bool Update(const Renderer::CGeometryObjectUpdateParams& params) override;
    // Ends the frame's use of the buffers and gives the frame's target back to the renderer.
    void ReleaseBuffers();
    // The depth of the frame's target as the set-up resolved it; empty before the first set-up.
    const Renderer::CRenderTarget::BufferHandle& GetResolvedDepth() const { return m_ResolvedDepth; }

    // The steps without and with peeling.
    static const std::vector<EState>& StepsWithoutPeeling();
    static const std::vector<EState>& StepsWithPeeling();

private:
    void SetUp(Renderer::CRenderTarget& target, uint32_t frame);
    bool Finish(Renderer::CRenderer& renderer);

    bool m_bPeeling = false;
    uint32_t m_nStep = 0;
    uint32_t m_nSetUpFrame = 0xFFFFFFFFu;
    Library::ResPtr<Library::CEffect> m_effectNoBlend;
    Library::ResPtr<Library::CEffect> m_effectPeel;
    std::unique_ptr<Renderer::CRenderTarget> m_pOffscreen;
    Renderer::CRenderTarget* m_pFrameTarget = nullptr;
    Renderer::CRenderTarget::BufferHandle m_ResolvedColour;  // released at set-up: the frame keeps its own
    Renderer::CRenderTarget::BufferHandle m_ResolvedDepth;
    Renderer::CRenderTarget::BufferHandle m_OffscreenColour;
    Renderer::CRenderTarget::BufferHandle m_PeelColour;
    Renderer::CRenderTarget::BufferHandle m_PeelDepth;
};
}  // namespace Map
