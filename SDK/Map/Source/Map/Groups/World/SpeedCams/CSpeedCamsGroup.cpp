/*
 * Feeds the cameras of the visible cells to the label collection in the first render pass and
 * keeps the table that says how each radar type looks. Init has to run first, since it fetches the
 * skin resources and connects the signals; from then on a skin signal rebuilds the table in place,
 * while a camera data signal just drops cached cells. Update asks the cache for each cell, starts
 * its query and collects whatever views exist already, so a cell may fill in some frames after it
 * comes into sight.
 */
#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamRectangleData.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/Resources/Common/ValueInterfaces.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <cstring>

namespace Map
{
namespace
{
constexpr char kConfigKey[] = "map/speedcams/config";

template <class T> Library::ResPtr<T> FromSkin(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<T>(skins.Get(Root::CString(key)));
}
}  // namespace

// Static, so setting the mode through one instance changes it for all instances, even though
// SetProcessingMode is const.
Renderer::CGeometryGroup::EProcessingMode CSpeedCamsGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CSpeedCamsGroup::~CSpeedCamsGroup()
{
    Clear();
}

void CSpeedCamsGroup::Init()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_Config = FromSkin<CSpeedCamConfig>(skins, kConfigKey);
    m_IconConfig = FromSkin<CIconConfig>(skins, "map/speedcams/icon.config");
    m_IconDrawer.Init(m_pMapView->GetDrawer(), FromSkin<Library::CFont>(skins, "map/speedcams/font.icon.background"),
                      FromSkin<Library::CFont>(skins, "map/speedcams/font.icon"));
    m_MaxGroundDistance = skins.Get(Root::CString("map/speedcams/max_ground_distance"));
    m_pMapView->GetMapReader().SpeedCamDataChanged.connect(this, &CSpeedCamsGroup::OnSpeedCamDataChanged);
    skins.m_sigSkinChanged.connect(this, &CSpeedCamsGroup::OnSkinChanged);
    skins.m_sigResourceChanged.connect(this, &CSpeedCamsGroup::OnResourceChanged);
    LoadSkinData();
}

void CSpeedCamsGroup::Clear()
{
    disconnect_all();
    // The destructor also comes through here, so a layer that never got a view must pass without
    // touching it.
    if (m_pMapView != nullptr)
        m_pMapView->GetPointTiles().speedCams.ClearAllHolders();
}

void CSpeedCamsGroup::SetCustomImages(const RadarWarningSettings& settings)
{
    m_CustomImages = settings;
    LoadSkinData();
}

const SpeedCamSettings* CSpeedCamsGroup::GetSettings(MapReader::CSpeedCamera::ERadarType type) const
{
    // The index is unchecked: ToRadarType has to yield a value from 0 to Unspecified, the range
    // the table has entries for.
    return &m_vecSettings[static_cast<size_t>(ToRadarType(type))];
}

void CSpeedCamsGroup::LoadSkinData()
{
    const CSpeedCamConfig* config = m_Config.Get();
    // Entries are overwritten, never added or removed, because camera views hold pointers to them
    // and pick up the new look without being rebuilt.
    for (size_t i = 0; i < m_vecSettings.size(); ++i)
    {
        const auto type = static_cast<ERadarType>(i);
        CSpeedCamIcon icon;
        if (config != nullptr)
            config->GetSpeedCamIcon(type, icon);
        // Each build starts afresh, so that a glyph or image since taken away is no longer drawn.
        SpeedCamSettings& entry = m_vecSettings[i];
        entry = SpeedCamSettings{};
        entry.mIcon = Root::CStringHashKey(icon.mIcon);
        entry.mColor = icon.mColor;
        entry.mIconDrawer = &m_IconDrawer;
        if (!icon.mIcon.IsEmpty())
            entry.mSource = SpeedCamSettings::SourceGlyph;
        // Looked up after the glyph so that the image replaces it as the source; a null image in
        // the map counts as none and leaves the glyph in force.
        const auto image = m_CustomImages.mImages.find(type);
        if (image != m_CustomImages.mImages.end() && image->second != nullptr)
        {
            entry.mSource = SpeedCamSettings::SourceImage;
            entry.mImage = image->second;
            entry.mAnchor = m_CustomImages.mAnchor;
        }
    }
}

void CSpeedCamsGroup::OnSkinChanged(const std::vector<Root::CString>& /*skins*/)
{
    LoadSkinData();
}

void CSpeedCamsGroup::OnResourceChanged(const Root::CString& key)
{
    // Compares just the length of the config key, so a longer key that begins with it triggers a
    // rebuild too.
    if (std::strncmp(key.GetBuffer(), kConfigKey, std::strlen(kConfigKey)) == 0)
        LoadSkinData();
}

bool CSpeedCamsGroup::IsSpeedcamVisible() const
{
    float limit = kMaxGroundDistance;
    // A missing resource, or one that is not a float, fails the cast and leaves the constant. The
    // comparison below is strict: with a limit of 2500, a ground distance of 2499 shows the layer
    // and 2500 hides it.
    if (const auto* value = dynamic_cast<const Library::IResourceFloat*>(m_MaxGroundDistance.Get()))
        limit = value->GetFloat(Root::CString());
    return limit > m_pMapView->GetCamera().GetGroundDistance();
}

void CSpeedCamsGroup::OnSpeedCamDataChanged(const Library::LONGRECT& rect)
{
    m_pMapView->GetPointTiles().speedCams.ClearCellsOf(rect);
}

void CSpeedCamsGroup::Update(float /*frameTime*/)
{
    CCollectionsGroup* collections = CCollectionsGroup::OfCurrentView();
    if (collections == nullptr)
        return;
    const Library::LONGRECT area = GetVisibleArea();
    // Later render passes stop here; otherwise the same views would be added to the collection
    // again.
    if (!area.IsValid() || ms_eCurrentRenderPass != Renderer::CRenderPasses::RpFirst || !IsLod(0) ||
        !IsSpeedcamVisible())
        return;
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    m_IconDrawer.UpdateSettings(m_IconConfig);
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    const SpeedCamLoading loading{m_pMapView->GetMapReader(), caches.speedCams, m_pMapView->GetDispatcher()};
    m_Grid.Update(area, CSpeedCamRectangleManager::kCellSize, CSpeedCamRectangleManager::kCellSize);
    for (const Library::LONGRECT& cell : m_Grid.m_vecCells)
    {
        auto* data = CachedTileData<SpeedCamRectangleData>(caches.speedCams, SpeedCamCellKey(cell), cell);
        if (data == nullptr)
            continue;
        // Called for each covered cell in each update: it sends a query only while the cell is
        // unread, which is also how a failed one gets its retry.
        data->LoadSpeedCams(loading);
        // The collection gets raw pointers into the cell's view vector, so the elements must not
        // move before it has used them; GetSpeedCams never refills a vector that has entries.
        for (SpeedCamView& view : data->GetSpeedCams(*this))
            if (view.IsDrawable() && proximity.IsVisible(view.GetPosition()))
                collections->AddScreenDraw(&view, ECollectionGroup::SpeedCam, 0);
        m_DataState.AddResource(/*pending=*/!data->HasDataReady());
    }
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CSpeedCamsGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
