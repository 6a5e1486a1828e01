/*
 * Draws the sky as a textured sphere that is moved and scaled with the camera on each flat-map
 * update. Init sets the cell counts and fetches the effect, without which Update does nothing.
 * Update looks the dome up in the view's globe manager, builds it through CreateSkydome when it is
 * not there, rewrites its model matrix and queues it with the effect. The geometry is built once
 * at radius 1, since size and position live in the matrix.
 */
#include "Map/Source/Map/Groups/World/Sky/CSkyGroup.h"

#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Utils/CGeometryGenerator.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <vector>

namespace Map
{
namespace
{
constexpr const char* kSkyEffectKey = "map/effects/effect.sky";
}  // namespace

// Static, so a mode set through one sky layer applies to every instance.
Renderer::CGeometryGroup::EProcessingMode CSkyGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CSkyGroup::CSkyGroup() = default;

CSkyGroup::~CSkyGroup() = default;

void CSkyGroup::Init()
{
    m_nSlices = 8;
    m_nStacks = 8;
    m_fPortion = 1.0f;
    m_ptrEffect = Library::ResPtr<Library::CEffect>(m_pMapView->GetSkinManager().Get(Root::CString(kSkyEffectKey)));
    if (m_ptrEffect.Get() == nullptr)
        MORVA_LOG(Warn) << "Sky layer: the skin has no usable \"" << kSkyEffectKey << "\"; the sky is not drawn";
}

void CSkyGroup::Update(float /*frameTime*/)
{
    if (IsGlobeView() || m_ptrEffect.Get() == nullptr)
        return;
    const Renderer::CCamera& camera = GetCamera();
    CGlobeGroupManager& objects = m_pMapView->GetPointTiles().globe;
    // Looked up anew on each update rather than kept in a member, because the manager may evict
    // the dome; a missing entry leaves the pointer null.
    auto* dome = dynamic_cast<Renderer::CGeometryObject*>(objects.FindAndTouch(CGlobeGroupManager::kSkyDome));
    if (dome == nullptr)
    {
        dome = CreateSkydome().release();
        objects.AddManual(CGlobeGroupManager::kSkyDome, dome, /*bUpdateSizes=*/true);
    }
    const float r = 0.98f * camera.m_FOV.m_fFar;
    const Library::Point3 up = camera.m_vAxisY;
    // u is the vertical part of the camera's unit up vector; a zero vector counts as 1, which
    // avoids a division by zero. The height factor below is 1 at u = 1, 0.8 at u = 0.5 and 0.6 at
    // u = 0.
    const float length = up.Length();
    const float u = length > 0.0f ? up.y / length : 1.0f;
    Library::Matrix4& matrix = dome->m_matModel;
    matrix.m_m[0] = r;
    matrix.m_m[5] = ((1.0f - u) * 0.4f + 0.6f) * r;
    matrix.m_m[10] = r;
    matrix.m_m[12] = camera.m_vTranslation.x;
    matrix.m_m[13] = camera.m_vTranslation.y;
    matrix.m_m[14] = camera.m_vTranslation.z;
    dome->CopyOffset(camera);
    m_vecObjects.push_back({dome, m_ptrEffect});
}

std::unique_ptr<Renderer::CGeometryObject> CSkyGroup::CreateSkydome() const
{
    auto dome = std::make_unique<Renderer::CGeometryObject>(Root::CString("Sky"));
    dome->SetProperties(Renderer::CGeometryObject::DgWorld, Renderer::CObject3D::TtCameraAndObject,
                        Renderer::CGeometryObject::VtNone, /*callUpdate=*/false);
    Renderer::CVertexBuffer* buffer = dome->GetVertexBuffer();
    buffer->m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    buffer->m_Settings.m_bIndexed = true;
    int vertexCount = 0;
    int indexCount = 0;
    // The first pass has no output arrays and yields only the counts that size them; the second
    // fills them and must get the same slices, stacks and portion. Indices are 16-bit, so the cell
    // counts must keep the vertices within 65536.
    Library::CGeometryGenerator::GenerateTexturedSphere(&vertexCount, &indexCount, nullptr, nullptr, nullptr, m_nSlices,
                                                        m_nStacks, 1.0f, false, m_fPortion);
    std::vector<Library::Point3>& positions = buffer->GetVerticesStreamSafe(false, false, 0)->LockArray();
    std::vector<uint16_t>& indices = buffer->GetIndicesStreamSafe(false, false, 0)->LockArray();
    positions.assign(static_cast<size_t>(vertexCount), Library::Point3());
    indices.assign(static_cast<size_t>(indexCount), 0);
    Library::CGeometryGenerator::GenerateTexturedSphere(nullptr, nullptr, positions.data(), nullptr, indices.data(),
                                                        m_nSlices, m_nStacks, 1.0f, false, m_fPortion);
    // Neither unlock uploads; the one commit sends both streams together.
    buffer->GetVerticesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    buffer->GetIndicesStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    buffer->CommitChanged(Renderer::CVertexBuffer::SmVertices | Renderer::CVertexBuffer::SmIndices, Renderer::UcUpload,
                          "sky dome");
    dome->RecomputeBounds(nullptr, 0, 0);
    SetSkyTextureX(*dome);
    return dome;
}

void CSkyGroup::SetSkyTextureX(Renderer::CGeometryObject& dome) const
{
    Renderer::CVertexBuffer* buffer = dome.GetVertexBuffer();
    std::vector<Library::Point2>& coords = buffer->GetTexCoordsStreamSafe(false, false, 0)->LockArray();
    // The grid needs the same slices and stacks as the sphere, so that the coordinates match its
    // vertices. At portion 1 the second vector is (0, 0); the portion is a divisor and must not be
    // zero.
    Library::CGeometryGenerator::GenerateGridTexCoords(coords, Library::Point2(1.0f, 1.0f),
                                                       Library::Point2(0.0f, 1.0f / m_fPortion - 1.0f), m_nSlices,
                                                       m_nStacks, false, true);
    buffer->GetTexCoordsStreamSafe(false, false, 0)->UnlockArray(Renderer::UcNoUpload);
    buffer->CommitChanged(Renderer::CVertexBuffer::SmTexCoords, Renderer::UcUpload, "sky dome");
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CSkyGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
END_REGISTER_CLASS()
