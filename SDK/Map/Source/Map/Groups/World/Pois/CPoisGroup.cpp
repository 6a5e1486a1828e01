/*
 * Chooses the POI labels near the camera in each frame and offers them to the label collection
 * group of the current view. Init connects the skin and builds the style table, which skin changes
 * rebuild. Update turns the zoom level into a data level and a list of types, finds the tiles,
 * starts missing reads and passes on the label views that survive their type's zoom and distance
 * tests. Those views call back into the measuring and drawing methods here, which rely on the icon
 * settings and paddings that Update stored.
 */
#include "Map/Source/Map/Groups/World/Pois/CPoisGroup.h"

#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/Pois/CPoiRectangleData.h"
#include "Map/Source/Map/Groups/World/Pois/PoiStyleTable.h"
#include "Map/Source/Map/Groups/World/Pois/PoiVisibility.h"
#include "Map/Source/Map/Objects/Styles/PoiTypeStyles.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Utils/Tiles/TilesOfArea.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Map
{
namespace
{
constexpr char kCategoriesKey[] = "map/pois/categories/";
constexpr char kGroupsKey[] = "map/pois/groups/";

template <class T> Library::ResPtr<T> FromSkin(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<T>(skins.Get(Root::CString(key)));
}

bool BeginsWith(const Root::CString& key, const char* prefix)
{
    return std::strncmp(key.GetBuffer(), prefix, std::strlen(prefix)) == 0;
}

Library::CSize SizeOf(const Library::CScaledSize& size)
{
    return Library::CSize{static_cast<int32_t>(size.cx), static_cast<int32_t>(size.cy)};
}

// Label colours carry the fade's opacity in their top byte.
constexpr uint32_t FadedWhite(int alpha)
{
    // The mask keeps the low eight bits, so 128 gives 0x80FFFFFF, while 256 would wrap to an
    // opacity of zero.
    return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0xFFFFFFu;
}
}  // namespace

// One mode for all instances of the layer: SetProcessingMode on one of them switches the others
// too.
Renderer::CGeometryGroup::EProcessingMode CPoisGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CPoisGroup::~CPoisGroup()
{
    Clear();
}

// Must run before Update or GetReader, which dereference the tile reader made here, and needs the
// map view to be set already.
void CPoisGroup::Init()
{
    m_PoiTileReader = std::make_unique<TileReader>(kCellCapacity, kCellSize, kCellSize, m_pMapView->GetMapSignals());
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_resConfig = FromSkin<CPoiConfig>(skins, "map/pois/config");
    m_resIconConfig = FromSkin<CIconConfig>(skins, "map/pois/icon.config");
    m_resTextStyle = FromSkin<Library::CTextStyle>(skins, "map/pois/textstyle.name");
    m_IconDrawer.Init(m_pMapView->GetDrawer(), FromSkin<Library::CFont>(skins, "map/pois/font.icon.background"),
                      FromSkin<Library::CFont>(skins, "map/pois/font.icon"));
    skins.m_sigSkinChanged.connect(this, &CPoisGroup::OnSkinChanged);
    skins.m_sigResourceChanged.connect(this, &CPoisGroup::OnResourceChanged);
    LoadSkinData();
}

void CPoisGroup::Clear()
{
    // The destructor comes through here too, and a layer that never got a map view has no cache to
    // empty.
    if (m_pMapView != nullptr)
        m_pMapView->GetPointTiles().pois.ClearAllHolders();
}

void CPoisGroup::LoadSkinData()
{
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    PoiStyleTable(m_vecPoiSettings, LoadPoiTypeStyles(m_pMapView->GetSkinManager(), [&maps](MapReader::EPoiType type)
                                                      { return maps.GetPoiCategoryGroup(type); }));
}

void CPoisGroup::OnSkinChanged(const std::vector<Root::CString>& /*skins*/)
{
    LoadSkinData();
}

void CPoisGroup::OnResourceChanged(const Root::CString& key)
{
    // The style table is built from the keys under these two prefixes. A change of map/pois/config
    // needs no rebuild, because that resource pointer is asked again at each use.
    if (BeginsWith(key, kCategoriesKey) || BeginsWith(key, kGroupsKey))
        LoadSkinData();
}

std::vector<MapReader::EPoiType> CPoisGroup::GetVisiblePoiTypes(float zoomLevel) const
{
    return VisiblePoiTypes(m_vecPoiSettings, zoomLevel);
}

void CPoisGroup::DrawPoi(const Root::CStringHashKey& icon, const Library::Point2& position, unsigned int color,
                         int alpha)
{
    m_IconDrawer.DrawIcon(icon, position, color, alpha);
}

// Shared by GetTextSize and DrawPoiText, so that a name is measured in the style it is drawn in.
// Without the POI config the style keeps its own size limit.
Renderer::CTextStyleParams CPoisGroup::TextStyle() const
{
    Renderer::CTextStyleParams style(m_resTextStyle);
    if (const CPoiConfig* config = m_resConfig.Get())
        style.m_MaxSize = SizeOf(config->maxTextSize);
    return style;
}

void CPoisGroup::DrawPoiText(const Root::CStringHashKey& text, const Library::Point2& position,
                             const Library::CSize& textSize, int alpha)
{
    const Renderer::CTextStyleParams style = TextStyle();
    if (style.m_ptrFont.Get() == nullptr)
        return;
    const Library::TRect<float> cover = m_IconDrawer.GetCoverRect(position);
    const float height = cover.bottom - cover.top;
    // A cover from 100 to 120 and a text 14 high put the top at 100 + (10 - 7) = 103, which
    // centres the name on the icon.
    const Library::Point2 corner(cover.right + 1.0f,
                                 cover.top + (height * 0.5f - static_cast<float>(textSize.cy) * 0.5f));
    m_pMapView->GetDrawer().RenderText(style, Renderer::CTextDrawParams{&text, corner, -1.0f, FadedWhite(alpha)});
}

Library::CSize CPoisGroup::GetTextSize(const Root::CStringHashKey& text) const
{
    const Renderer::CTextStyleParams style = TextStyle();
    // Without the skin's text style a name takes no room and is never drawn.
    if (style.m_ptrFont.Get() == nullptr || text.GetText().IsEmpty())
        return Library::CSize{0, 0};
    return m_pMapView->GetDrawer().GetTextExtent(style, text);
}

Library::TRect<float> CPoisGroup::GetCoverRect(const Library::Point2& position) const
{
    return m_IconDrawer.GetCoverRect(position);
}

std::vector<std::shared_ptr<MapReader::IPoiTile>> CPoisGroup::TilesOf(const Library::LONGRECT& area,
                                                                      const MapReader::Lod& lod)
{
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    return TilesOfArea(*m_PoiTileReader, area, lod,
                       [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level)
                       { return maps.GetPois(cell, level); });
}

void CPoisGroup::SizeRadii(const std::vector<MapReader::EPoiType>& types, float zoomLevel, float globalZoomLevel)
{
    const float near = GetVisibleRadius();
    const float far = GetMaxVisibleRadius();
    const Library::LONGPOSITION camera = m_pMapView->GetViewCamera().GetPosition().l();
    for (const MapReader::EPoiType type : types)
    {
        // The type value serves as the index because entry i belongs to type i. At zoom 12 with a
        // global level of 8 and a threshold of 10, the fraction is 2 / 4 and its square 0.25, so
        // radii of 1000 and 5000 give 0.25 * 4000 + 1000 = 2000.
        PoiSettings& entry = m_vecPoiSettings[static_cast<size_t>(type)];
        entry.mProximity.SetParams(camera,
                                   PoiVisibleRadius(zoomLevel, globalZoomLevel, entry.mZoomLevelMax, near, far));
    }
}

void CPoisGroup::Update(float /*frameTime*/)
{
    CCollectionsGroup* collections = CCollectionsGroup::OfCurrentView();
    if (collections == nullptr)
        return;
    const Library::LONGRECT area = GetVisibleArea();
    if (!area.IsValid() || !IsLod(0, 1))
        return;
    m_IconDrawer.UpdateSettings(m_resIconConfig);
    const Library::Point2i& iconPadding = m_IconDrawer.GetPadding();
    // Kept in a member, like the text padding below, because the views ask for it when they place
    // themselves.
    m_IconPadding = Library::CSize{iconPadding.x, iconPadding.y};
    const CPoiConfig* config = m_resConfig.Get();
    // Without the skin's POI style there is no zoom level to read the POIs from.
    if (config == nullptr)
        return;
    m_TextPadding = SizeOf(config->textPadding);
    const float zoom = m_pMapView->GetZoomLevel();
    const float globalZoom = config->globalZoomLevel;
    // Level 0 is read only above the global zoom level: with a global level of 8, zoom 8 still
    // reads level 1 and zoom 8.5 reads level 0.
    const MapReader::Lod lod = PoiDataLevel(zoom, globalZoom);
    const std::vector<std::shared_ptr<MapReader::IPoiTile>> tiles = TilesOf(area, lod);
    const std::vector<MapReader::EPoiType> types = GetVisiblePoiTypes(zoom);
    // No type shows at this zoom: nothing is read or drawn, and no tile waits for data it never asks for.
    if (types.empty())
        return;
    SizeRadii(types, zoom, globalZoom);

    // A coarse test for whole tiles with the largest radius; each POI is tested again below with
    // the radius of its type.
    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    const PoiLoading loading{caches.pois, caches.workers, m_pMapView->GetDispatcher()};
    for (const std::shared_ptr<MapReader::IPoiTile>& tile : tiles)
    {
        if (!IsAreaVisible(tile->GetArea(), proximity, nullptr))
            continue;
        // The level is part of the key, so the data of one tile at level 0 and at level 1 are kept
        // apart.
        const PoiRectKey key(tile->GetId(), lod);
        auto* data = CachedTileData<CPoiRectangleData>(caches.pois, key);
        if (data == nullptr)
            continue;
        // Comes before the readiness test, so that types requested just now already count as
        // pending in this frame.
        data->LoadMissing(key, tile, types, loading);
        m_DataState.AddResource(/*pending=*/!data->HasDataReady());
        // Taken by reference, since the element's address is handed on below and the address of a
        // copy would dangle after this turn. POIs whose names are still being read are already
        // among the views.
        for (CPoiView& view : data->GetPoiViews(*this))
        {
            const PoiSettings& type = view.GetSettings();
            const Library::LONGPOSITION& position = view.GetData().m_SurfacePosition.GetPosition();
            // The data holds the records of every type asked for so far, by other map views too,
            // so types that do not show here are filtered out again.
            if (!view.IsVisible(zoom) || !type.mProximity.IsVisible(position))
                continue;
            // ScreenPoi views go in without a map position, all others with theirs.
            if (view.GetCollectionGroup() == ECollectionGroup::ScreenPoi)
                collections->AddScreenDraw(&view, ECollectionGroup::ScreenPoi, view.GetPriority());
            else
                collections->AddCollectionDraw(&view, position, view.GetCollectionGroup(), view.GetPriority());
        }
    }
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CPoisGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
