/*
 * Keeps one settings entry per city-centre type in step with the skin and the view size, and
 * drives the tile data that offer the place names. Init has to run first, because it makes the
 * readers and sizes the settings table that the other methods index. Skin signals rewrite the
 * entries in place, so label views that point at them see the new style without being rebuilt. In
 * each frame Update goes from the visible area to tiles, from each visible tile to its cached
 * data, and has that data load, merge and offer its labels.
 */
#include "Map/Source/Map/Groups/World/City/CCityCenterGroup.h"

#include "Map/Source/Map/Groups/World/City/CCityCenterRect.h"
#include "Map/Source/Map/Groups/World/City/CameraHeight.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Utils/Tiles/TilesOfArea.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace Map
{
namespace
{
using MapReader::ECityCentersType;

// Cache capacity in cells and cell size in map units (1e-5 degree), by level of detail.
struct ReaderGrid
{
    size_t capacity;
    size_t cellSize;
};
// Indexed by level of detail, so the order counts, and Init needs an entry for each of the
// readers. At level 0 a cell of 10000 units spans 0.1 degree.
constexpr std::array<ReaderGrid, 4> kReaderGrids{{{512, 10000}, {256, 100000}, {128, 500000}, {72, 3000000}}};

constexpr char kCityPrefix[] = "map/city/";

template <class T> Library::ResPtr<T> FromSkin(Library::CSkinManager& skins, const char* key)
{
    return Library::ResPtr<T>(skins.Get(Root::CString(key)));
}

bool IsAreaType(ECityCentersType type)
{
    // A range test on the enum's order: a type belongs to the group by standing between these two
    // values, so moving or inserting enum entries changes the result. IsFeatureType works the same
    // way.
    return type >= ECityCentersType::WaterCenterHigher && type <= ECityCentersType::BuildingCenter;
}

bool IsFeatureType(ECityCentersType type)
{
    return type >= ECityCentersType::WoodlandCenterHigher && type <= ECityCentersType::BrunnelCenter;
}

Library::CSize SizeOf(const Library::CScaledSize& size)
{
    return Library::CSize{static_cast<int32_t>(size.cx), static_cast<int32_t>(size.cy)};
}

}  // namespace

// One value for all layers of this class; being static, it can be changed by the const
// SetProcessingMode.
Renderer::CGeometryGroup::EProcessingMode CCityCenterGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CCityCenterGroup::~CCityCenterGroup() = default;

void CCityCenterGroup::Init()
{
    for (size_t level = 0; level < m_Readers.size(); ++level)
        m_Readers[level] = std::make_unique<TileReader>(kReaderGrids[level].capacity, kReaderGrids[level].cellSize,
                                                        kReaderGrids[level].cellSize, m_pMapView->GetMapSignals());
    // One slot per enum value below _Last. The table is sized before LoadSkinData writes into it
    // by index, and is not resized afterwards in this file, because label views keep pointers to
    // its entries. The loops over the types start at 1, so slot 0 keeps its defaults.
    m_vecTypeSettings.resize(kTypeCount);
    LoadSkinData();
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    // Connected last, so that a skin signal finds the table already sized.
    skins.m_sigSkinChanged.connect(this, &CCityCenterGroup::OnSkinChanged);
    skins.m_sigResourceChanged.connect(this, &CCityCenterGroup::OnResourceChanged);
}

void CCityCenterGroup::LoadSkinData()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    // Fetched before the loop over the types below, since GetSettingsCity takes the text sizes and
    // the padding from it.
    m_CityCentersConfig = FromSkin<CCityCentersConfig>(skins, "map/city/city_centers_config");
    m_mapIcons[EIconType::Capital].m_IconConfig = FromSkin<CIconConfig>(skins, "map/city/icon.config.capital");
    m_mapIcons[EIconType::Other].m_IconConfig = FromSkin<CIconConfig>(skins, "map/city/icon.config");
    m_mapIcons[EIconType::Capital].m_IconDrawer.Init(
        m_pMapView->GetDrawer(), FromSkin<Library::CFont>(skins, "map/city/font.icon.capital.background"),
        FromSkin<Library::CFont>(skins, "map/city/font.icon.capital"));
    m_mapIcons[EIconType::Other].m_IconDrawer.Init(m_pMapView->GetDrawer(),
                                                   FromSkin<Library::CFont>(skins, "map/city/font.icon.background"),
                                                   FromSkin<Library::CFont>(skins, "map/city/font.icon"));
    for (size_t value = 1; value < kTypeCount; ++value)
    {
        const auto type = static_cast<ECityCentersType>(value);
        GetSettingsCity(CityStyleName(type), type);
    }
}

void CCityCenterGroup::GetSettingsCity(const char* name, ECityCentersType type)
{
    // The type is used as an index into a table of _Last entries, so a value from _Last on is
    // turned away before the access.
    if (type >= ECityCentersType::_Last)
    {
        MORVA_LOG(Error) << "ECityCentersType has to be ordered. " << type << " has bigger value than _Last enum.";
        return;
    }
    CityCenterTypeSettings& entry = m_vecTypeSettings[static_cast<size_t>(type)];
    // Without a name the key names no style, and the type stays undrawn.
    const std::string key = std::string(kCityPrefix) + (name != nullptr ? name : "");
    const Library::ResPtr<CCityConfig> style = FromSkin<CCityConfig>(m_pMapView->GetSkinManager(), key.c_str());
    if (const CCityConfig* config = style.Get())
    {
        // Copied by value, so the entry does not depend on how long the skin keeps the style.
        entry.m_Config = *config;
    }
    else
    {
        MORVA_LOG(Warn) << "Could not find skin settings for " << type << " city center type.";
        // Overwrites what an earlier skin left in the entry, so that a type missing from the new
        // skin does not go on with the old style.
        entry.m_Config = CCityConfig();
    }
    // Only CityAllCapital takes the capital icon. The pointer stays good when the map grows,
    // because an unordered_map does not move its elements.
    entry.m_pIconSettings =
        &m_mapIcons[type == ECityCentersType::CityAllCapital ? EIconType::Capital : EIconType::Other];
    entry.m_Icon = Root::CStringHashKey(entry.m_Config.mIcon);
    entry.m_MaxScreenSize = GetMaxScreenSize(type);
    const CCityCentersConfig* sizes = m_CityCentersConfig.Get();
    entry.m_TextPadding = sizes != nullptr ? SizeOf(sizes->mTextPadding) : Library::CSize{0, 0};
    entry.m_eType = type;
    entry.m_eCollectionGroup = IsFeatureType(type) ? ECollectionGroup::FeatureName : ECollectionGroup::City;
}

Library::CSize CCityCenterGroup::ViewSize() const
{
    const Library::CRect frame = m_pMapView->Frame();
    // Multiplies before dividing, so little is lost to integer rounding: a frame 1001 wide and 600
    // high gives 750 by 600.
    return Library::CSize{(frame.right - frame.left) * 3 / 4, frame.bottom - frame.top};
}

Library::CSize CCityCenterGroup::GetMaxScreenSize(ECityCentersType type) const
{
    const Library::CSize view = ViewSize();
    const CCityCentersConfig* sizes = m_CityCentersConfig.Get();
    // Without the skin's sizes a name may only grow to the view.
    if (type == ECityCentersType::CityAllCapital || sizes == nullptr)
        return view;
    const Library::CSize style = SizeOf(IsAreaType(type) ? sizes->mMaxAreaTextSize : sizes->mMaxTextSize);
    // Only the widths decide, and one size is taken whole. With a view size of 750 by 600, a style
    // of 400 by 80 gives 400 by 80, and one of 800 by 80 gives 750 by 600.
    return style.cx < view.cx ? style : view;
}

void CCityCenterGroup::OnSkinChanged(const std::vector<Root::CString>& /*skins*/)
{
    LoadSkinData();
}

void CCityCenterGroup::OnResourceChanged(const Root::CString& key)
{
    // The length leaves out the terminating zero, so this is a prefix test: "map/city/font.icon"
    // reloads the settings, "map/other" does not. A change reported without a key reloads them
    // too.
    if (std::strncmp(key.GetBuffer(), kCityPrefix, sizeof(kCityPrefix) - 1) == 0 || key.IsEmpty())
        LoadSkinData();
}

std::vector<std::shared_ptr<MapReader::ICityCenterTile>> CCityCenterGroup::TilesOf(const Library::LONGRECT& area,
                                                                                   const MapReader::Lod& lod)
{
    MapReader::ISDKMapReader& maps = m_pMapView->GetMapReader();
    // The level is used directly as the index of the reader, so it must be 0 to 3. The lambda
    // supplies the map query for a cell.
    return TilesOfArea(*m_Readers[static_cast<size_t>(lod.GetValue())], area, lod,
                       [&maps](const Library::LONGRECT& cell, const MapReader::Lod& level)
                       { return maps.GetCityCenters(cell, level); });
}

void CCityCenterGroup::Update(float /*frameTime*/)
{
    const Library::LONGRECT area = GetVisibleArea();
    if (!area.IsValid())
        return;
    CCollectionsGroup* collections = CCollectionsGroup::OfCurrentView();
    if (collections == nullptr)
        return;
    // The capitals above a million show highest of all; above them no name is due.
    if (CameraHeightKm(*m_pMapView) >
        m_vecTypeSettings[static_cast<size_t>(ECityCentersType::CityAboveMillionCapital)].m_Config.mGroundVis)
        return;
    // The size limits depend on the view, so they are worked out again only when its size changes.
    // m_MaxLabelSize starts at 0 by 0, which makes the first frame with a real view size do it.
    const Library::CSize view = ViewSize();
    if (view.cx != m_MaxLabelSize.cx || view.cy != m_MaxLabelSize.cy)
    {
        for (size_t value = 1; value < kTypeCount; ++value)
            m_vecTypeSettings[value].m_MaxScreenSize = GetMaxScreenSize(static_cast<ECityCentersType>(value));
        m_MaxLabelSize = view;
    }
    for (EIconType kind : {EIconType::Capital, EIconType::Other})
        m_mapIcons[kind].m_IconDrawer.UpdateSettings(m_mapIcons[kind].m_IconConfig);

    const ProximityCheck proximity(m_pMapView->GetViewCamera().GetPosition().l(), GetMaxVisibleRadius());
    const MapReader::Lod lod = MapReader::Lod::FromNew(m_pMapView->GetLod());
    PointTileCaches& caches = m_pMapView->GetPointTiles();
    CCityCenterRectManager& rects = caches.cityCenters;
    const CityCenterLoading loading{rects, caches.workers, m_pMapView->GetDispatcher()};
    // One counter for all tiles of the frame, passed by reference, so that the limit on merges
    // holds for the frame and not for each tile.
    size_t merged = 0;
    for (const std::shared_ptr<MapReader::ICityCenterTile>& tile : TilesOf(area, lod))
    {
        if (!IsAreaVisible(tile->GetArea(), proximity, nullptr))
            continue;
        // A missing entry comes out of the cast as null and leads to new tile data. The data is
        // found by tile id in every frame; the layer itself keeps no pointer to it.
        auto* data = dynamic_cast<CCityCenterRect*>(rects.FindAndTouch(tile->GetId()));
        if (data == nullptr)
        {
            data = new CCityCenterRect;
            rects.AddManual(tile->GetId(), data, /*bUpdateSizes=*/true);
        }
        // Goes before VisibleViews, so that centres merged now can be offered in the same frame.
        data->ProcessCityCenters(tile, merged, loading);
        data->VisibleViews(*collections, m_vecTypeSettings, area);
        m_DataState.AddResource(/*pending=*/!data->HasDataReady());
    }
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCityCenterGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
