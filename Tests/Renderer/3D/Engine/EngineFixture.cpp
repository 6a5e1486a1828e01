/*
 * Runs single engine frames over the fixture's groups and returns the picture the view was given.
 * AddSquares builds geometry that the fixture owns and a group lists by plain pointer; on each
 * update the group hands its list to the engine and notes the call.
 */
#include "Renderer/3D/Engine/EngineFixture.h"

#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

namespace RendererTest
{
// Here m_vecObjects is the list inherited from the geometry group, not the fixture's owning vector
// of the same name.
void CProbeGroup::Update(float /*frameTime*/)
{
    Record("update");
    for (Renderer::CGeometryObject* object : m_vecListed)
        m_vecObjects.push_back({object, {}});
    if (m_fnOnUpdate)
        m_fnOnUpdate();
}

void CProbeGroup::Record(const char* what)
{
    // An entry joins name, call and render pass number: group "labels" updated in pass 0 gives
    // "labels update 0".
    if (m_pCalls != nullptr)
        m_pCalls->push_back(m_strName + " " + what + " " + std::to_string(ms_eCurrentRenderPass));
}

EngineFixture::EngineFixture()
{
    // Set in the constructor, so the size is known before SetUp runs.
    m_View.m_nWidth = 96;
    m_View.m_nHeight = 64;
}

void EngineFixture::TearDown()
{
    if (m_Engine)
    {
        OnEngine(
            [&]
            {
                // Groups go first because they point to the objects; both are released on the
                // engine thread while the engine still exists.
                m_vecGroups.clear();
                m_vecObjects.clear();
                CLowGL::m_dwCurrentFrame = 0;
            });
    }
    MorvaTest::SceneRendererTest::TearDown();
}

MorvaTest::CPicture EngineFixture::Frame(const Renderer::CCamera& camera, float frameSeconds,
                                         const Library::TMargin<float>& margin, Renderer::CGui* gui)
{
    // The count tells whether this frame presented anything; without it an older picture could be
    // returned as new.
    const size_t presented = m_View.m_vecFrames.size();
    Engine().StartFrame(margin, gui);
    Engine().Update(frameSeconds, camera, m_vecGroups);
    Engine().FinishFrame(gui);
    if (m_View.m_vecFrames.size() == presented)
        return MorvaTest::CPicture{};
    const PAL::Graphics::TPresentedImage& frame = m_View.m_vecFrames.back();
    return MorvaTest::CPicture{frame.nWidth, frame.nHeight, frame.vecPixels};
}

// Needs at least one colour per centre, as both are read by the same index.
void EngineFixture::AddSquares(CProbeGroup& group, const std::vector<Library::Point3>& centres,
                               const std::vector<uint32_t>& colours)
{
    const Library::ResPtr<Library::CEffect> effect =
        Effect("effect.squares", "common.vsh", "common.psh", "VERTEX_COLOR", {}, Library::CEffect::EfCullFaceDisabled);
    for (size_t k = 0; k < centres.size(); ++k)
    {
        auto object = std::make_unique<Renderer::CGeometryObject>();
        const Library::Point3& c = centres[k];
        Renderer::CVertexBuffer* buffer = object->GetVertexBuffer();
        // Corners run round the square: centre (15, 0, 0) spans x 10 to 20 and y -5 to 5.
        buffer->GetVerticesStreamSafe(false, false, 0)->LockArray() = {
            Library::Point3(c.x - 5, c.y - 5, c.z), Library::Point3(c.x + 5, c.y - 5, c.z),
            Library::Point3(c.x + 5, c.y + 5, c.z), Library::Point3(c.x - 5, c.y + 5, c.z)};
        buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
        buffer->GetColorsStreamSafe(false, false, 0)->LockArray() = std::vector<uint32_t>(4, colours[k]);
        buffer->GetColorsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        buffer->GetIndicesStreamSafe(false, false, 0)->LockArray() = {0, 1, 2, 0, 2, 3};
        buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcUpload);
        object->RecomputeBounds(nullptr, 0, 0);
        object->SetProperties(Renderer::CGeometryObject::DgWorld, Renderer::CObject3D::TtCameraOnly,
                              Renderer::CGeometryObject::VtBSphere, /*callUpdate=*/false);
        object->SetEffect(effect);
        // The plain pointer is taken before the move, which leaves the local one empty.
        group.m_vecListed.push_back(object.get());
        m_vecObjects.push_back(std::move(object));
    }
}
}  // namespace RendererTest
