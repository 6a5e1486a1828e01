/*
 * Draws the 2D city buildings around the camera at level 0. Update finds the visible tiles,
 * advances each one's cached object by a step, collects those ready to draw and queues them from
 * near to far with the effect of the current mode. In the post modes the one CCity2DPost object is
 * queued between the groups of buildings, so the order of m_vecObjects is part of the result.
 * Processed then hands the resolved depth to the render target and releases the buffers of the
 * post pass. Init has to run before Update, as it creates the reader, the loading data and the
 * post object.
 */
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/CCity2DGroup.h"

#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Post/CCity2DPost.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/CCity2DObject.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/TilesOfArea.h"
#include "Map/Source/Map/Utils/Tools/BuildingHeights.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CRenderTarget.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
namespace
{
// The values index both kEffectKeys and m_effects, so the order here and in the key list must stay
// the same: EffectPeel is 5, and key 5 is effect.peel.
enum EEffect : size_t
{
    EffectFootprint,
    EffectFrontNoPost,
    EffectPushNoPost,
    EffectFront,
    EffectPush,
    EffectPeel,
};
constexpr std::array<const char*, 6> kEffectKeys{
    "map/cityBuildings/effects/effect.footprint",  "map/cityBuildings/effects/effect.frontNoPost",
    "map/cityBuildings/effects/effect.pushNoPost", "map/cityBuildings/effects/effect.front",
    "map/cityBuildings/effects/effect.push",       "map/cityBuildings/effects/effect.peel"};

bool HasPostPass(ECity2DMode mode)
{
    return mode == ECity2DMode::PostFront || mode == ECity2DMode::PostFrontPush || mode == ECity2DMode::PostPeel;
}
}  // namespace

Renderer::CGeometryGroup::EProcessingMode CCity2DGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;
// Stays -1 until an Update gets as far as working out the visible radius, and keeps the last value
// when a later Update returns early.
float CCity2DGroup::msMaxVisibleDistance = -1.0f;
float CCity2DGroup::ms_fHeightScale = 1.0f;

CCity2DGroup::CCity2DGroup() = default;

CCity2DGroup::~CCity2DGroup()
{
    Clear();
}

void CCity2DGroup::Init()
{
    m_bCallProcessed = true;
    // UpdateMode decides by this copy, not by the engine's flag.
    m_bPostprocessAllowed = Renderer::CEngine::ms_bPostprocessAllowed;
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    for (size_t index = 0; index < kEffectKeys.size(); ++index)
        m_effects[index] = Library::ResPtr<Library::CEffect>(skins.Get(Root::CString(kEffectKeys[index])));
    m_post = std::make_unique<CCity2DPost>(skins);
    m_reader = std::make_unique<Reader>(kCachedCells, kCellSize, kCellSize, m_pMapView->GetMapSignals());
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    m_loading =
        std::make_unique<City2DLoading>(City2DLoading{caches.cityBlocks, caches.workers, m_pMapView->GetDispatcher()});
}

void CCity2DGroup::Clear()
{
    for (Library::ResPtr<Library::CEffect>& effect : m_effects)
        effect = Library::ResPtr<Library::CEffect>();
}

// Without override the next UpdateMode replaces the mode, unless it is Footprint. PostPeel is
// never chosen automatically, so it lasts only with override set.
void CCity2DGroup::SetMode(ECity2DMode mode, bool override)
{
    m_eMode = mode;
    m_bOverrideMode = override;
}

// Works in two stages. The first picks a mode from the camera, with a push variant while its
// movement mode is not Free. The second also applies to an overridden mode: without
// postprocessing, PostPeel becomes Simple and PostFrontPush becomes SimplePush.
void CCity2DGroup::UpdateMode()
{
    if (!m_bOverrideMode && m_eMode != ECity2DMode::Footprint)
    {
        const bool following = m_pMapView->GetViewCamera().GetMovementMode() != CameraMovementMode::Free;
        if (m_bPostprocessAllowed)
            m_eMode = following ? ECity2DMode::PostFrontPush : ECity2DMode::PostFront;
        else
            m_eMode = following ? ECity2DMode::SimplePush : ECity2DMode::Simple;
    }
    if (!m_bPostprocessAllowed)
    {
        if (m_eMode == ECity2DMode::PostFront || m_eMode == ECity2DMode::PostPeel)
            m_eMode = ECity2DMode::Simple;
        else if (m_eMode == ECity2DMode::PostFrontPush)
            m_eMode = ECity2DMode::SimplePush;
    }
}

Library::ResPtr<Library::CEffect> CCity2DGroup::GetModeEffect() const
{
    switch (m_eMode)
    {
    case ECity2DMode::Footprint:
        return m_effects[EffectFootprint];
    case ECity2DMode::Simple:
        return m_effects[EffectFrontNoPost];
    case ECity2DMode::SimplePush:
        return m_effects[EffectPushNoPost];
    case ECity2DMode::PostFront:
    // Peeling starts with the same front effect; AddDrawCalls adds the peel effect for the near
    // buildings.
    case ECity2DMode::PostPeel:
        return m_effects[EffectFront];
    case ECity2DMode::PostFrontPush:
        return m_effects[EffectPush];
    }
    MORVA_LOG(Error) << "2D city mode effect not handled";
    return m_effects[EffectFrontNoPost];
}

// The tile's id is the key, so a tile seen again in a later frame finds the reads and the mesh it
// already has. A new object is passed to the cache at once and is not deleted here.
CCity2DObject& CCity2DGroup::ObjectOf(const std::shared_ptr<MapReader::I2DCityTile>& tile)
{
    CCity2DGeoObjectManager& blocks = m_pMapView->GetPointTiles().cityBlocks;
    if (auto* object = dynamic_cast<CCity2DObject*>(blocks.FindAndTouch(tile->GetId())))
        return *object;
    auto* object = new CCity2DObject;
    blocks.AddManual(tile->GetId(), object, /*bUpdateSizes=*/false);
    return *object;
}

void CCity2DGroup::Update(float /*frameTime*/)
{
    // These are plain pointers to cached objects, so last frame's are dropped before any early
    // return.
    m_vecVisibleObjects.clear();
    if (!IsLod(0))
        return;
    const Library::LONGRECT visible = GetVisibleArea();
    if (visible.lLeft > visible.lRight || visible.lBottom > visible.lTop)
        return;
    const float radius = GetMaxVisibleRadius();
    msMaxVisibleDistance = radius;
    ms_fHeightScale = BuildingHeightScale(m_pMapView->GetViewCamera().GetTilt());
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), radius);
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    const std::vector<std::shared_ptr<MapReader::I2DCityTile>> tiles = TilesOfArea(
        *m_reader, visible, MapReader::Lod(0),
        [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level) { return maps.Get2DCity(cell, level); });
    UpdateMode();
    // Counts the builds of the whole pass, hence set to 0 once and handed to each tile.
    size_t built = 0;
    for (const std::shared_ptr<MapReader::I2DCityTile>& tile : tiles)
    {
        float distance = 0.0f;
        if (!IsAreaVisible(tile->GetArea(), proximity, &distance))
            continue;
        CCity2DObject& object = ObjectOf(tile);
        object.ProcessGeometry(tile, *m_pMapView, *m_loading, m_numbers, built);
        const bool ready = object.HasDataReady();
        // A tile that is ready but has no vertices is not drawn, and does not count as pending
        // either.
        if (ready && object.GetVertexCount() > 0)
        {
            object.m_fCameraDistance = distance;
            object.PlaceAt(*tile, *m_pMapView);
            m_vecVisibleObjects.push_back(&object);
        }
        m_DataState.AddResource(/*pending=*/!ready);
    }
    // Returning here also keeps the post calls out of the queue when there is no building to draw.
    if (m_vecVisibleObjects.empty())
        return;
    std::sort(m_vecVisibleObjects.begin(), m_vecVisibleObjects.end(),
              [](const CCity2DObject* a, const CCity2DObject* b)
              { return a->m_fCameraDistance < b->m_fCameraDistance; });
    AddDrawCalls(GetModeEffect());
}

void CCity2DGroup::AddPostCall()
{
    m_vecObjects.push_back({m_post.get(), {}});
}

// The simple modes queue the buildings alone. PostFront and PostFrontPush put one post call before
// them and one after. PostPeel queues post, all buildings, post, near buildings, post, post.
void CCity2DGroup::AddDrawCalls(const Library::ResPtr<Library::CEffect>& effect)
{
    if (!HasPostPass(m_eMode))
    {
        for (CCity2DObject* object : m_vecVisibleObjects)
            m_vecObjects.push_back({object, effect});
        return;
    }
    m_post->SetPeeling(m_eMode == ECity2DMode::PostPeel);
    AddPostCall();
    for (CCity2DObject* object : m_vecVisibleObjects)
        m_vecObjects.push_back({object, effect});
    if (m_eMode == ECity2DMode::PostPeel)
    {
        AddPostCall();
        size_t near = 0;
        for (CCity2DObject* object : m_vecVisibleObjects)
        {
            if (object->m_fCameraDistance >= kPeelDistance)
                continue;
            m_vecObjects.push_back({object, m_effects[EffectPeel]});
            ++near;
        }
        AddPostCall();
        // With no near building the last two entries are the post calls just added. Removing them
        // leaves post, buildings, and the call below makes it post, buildings, post, as in
        // PostFront. Peeling is switched off to match, since the flag belongs to the post object
        // and not to a queued call.
        if (near == 0)
        {
            m_vecObjects.resize(m_vecObjects.size() - 2);
            m_post->SetPeeling(false);
        }
    }
    AddPostCall();
}

void CCity2DGroup::Processed()
{
    if (m_vecObjects.empty() || m_post == nullptr)
        return;
    Renderer::CRenderer& renderer = Renderer::CRenderer::Current();
    if (Renderer::CRenderTarget* target = renderer.GetCurrentRenderTarget())
    {
        // The depth is fetched and attached before ReleaseBuffers, which runs even when there is
        // no current render target.
        Renderer::CRenderTarget::BufferHandle depth = m_post->GetResolvedDepth();
        if (depth.Get() != nullptr)
            target->AttachBuffer(depth);
    }
    m_post->ReleaseBuffers();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCity2DGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(msMaxVisibleDistance, 0)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0x10000)
REGISTER_STATIC_MEMBER(ms_fHeightScale, 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_ENUM(Map::ECity2DMode)
ENUM_CONST(Footprint)
ENUM_CONST(Simple)
ENUM_CONST(SimplePush)
ENUM_CONST(PostFront)
ENUM_CONST(PostFrontPush)
ENUM_CONST(PostPeel)
END_REGISTER_ENUM()
