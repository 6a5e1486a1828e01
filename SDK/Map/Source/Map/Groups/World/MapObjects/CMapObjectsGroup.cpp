/*
 * Brings the drawables of circles, cluster layers, markers and polylines in line with the map
 * model's records once per update and gets them drawn. For each kind, changed records are copied
 * under the model's lock, and the drawing step then works on the copies with the lock released.
 * Cluster layers are handled before markers are placed, because a marker takes its collision
 * region and layer priority from the cluster object it points at. Circles and polylines are queued
 * with an effect, while markers go straight to the view's drawer in sorted order. Removed records
 * leave the model in the last step.
 */
#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectsGroup.h"

#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Utils/3DTools/CDebug3D.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometry.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace Map
{
namespace
{
const Root::CString kCircleEffectKey("map/circles/effects/effect.circle");
const Root::CString kPolylineEffectKey("map/polylines/effects/effect.polylines");
const Root::CString kMarkerLabelStyleKey("map/markers/textstyle.marker_label");
// Marker images and labels are drawn at this layer value, plus their cluster layer's priority.
constexpr int32_t kMarkerLayer = 10;
// The debug outlines of markers: opaque blue (red in the lowest byte).
constexpr uint32_t kMarkerOutlineColour = 0xFFFF0000u;
// Under the view's debug switches: the marker's image rectangle and its picking rectangle outlined on the screen.
void OutlineMarker(const DebugGuiData& debug, const Library::TRect<float>& image, const Library::CRect& picking)
{
    if (!debug.m_bDrawMarkerRects && !debug.m_bDrawMarkerClickableRects)
        return;
    const CDebug3D drawer(kMarkerOutlineColour, 2.0f);
    if (debug.m_bDrawMarkerRects)
        drawer.AddLineRect(CDebug3D::DtScreen, Library::Point3(image.right, image.bottom, 0.0f),
                           Library::Point3(image.left, image.top, 0.0f));
    if (debug.m_bDrawMarkerClickableRects)
        drawer.AddLineRect(CDebug3D::DtScreen,
                           Library::Point3(static_cast<float>(picking.right), static_cast<float>(picking.bottom), 0.0f),
                           Library::Point3(static_cast<float>(picking.left), static_cast<float>(picking.top), 0.0f));
}

// The vehicle's screen rectangle; none (overlapping nothing) without a vehicle layer.
Library::TRect<float> VehicleRect(const C3DMapView* view)
{
    if (view == nullptr)
        return C3DTools::kNoScreenRect;
    // dynamic_cast turns null into null, so a missing group and one of another class both end in
    // the empty rectangle.
    const auto* vehicle =
        dynamic_cast<const CVehicleGroup*>(view->GetGeometryGroupByClass(&CVehicleGroup::m_ClassInfo));
    return vehicle != nullptr ? vehicle->GetScreenRect() : C3DTools::kNoScreenRect;
}

// The layer's drawables of one record kind brought up to date with the records, under the model lock: a drawable
// per level made for a new record, handed a changed one, destroyed with a removed one. Returns the keys, at the
// drawing level, of the records to draw; anyChange tells whether a drawable was made, changed or destroyed.
template <class T, class TDrawable, class Hand>
std::vector<uint64_t> Synchronise(std::vector<T>& records, EMapObjectType kind, int levels, int drawLevel,
                                  std::unordered_map<uint64_t, std::unique_ptr<TDrawable>>& drawables,
                                  CMapObjectsGroup* layer, const Hand& hand, bool& anyChange)
{
    std::vector<uint64_t> keys;
    for (T& record : records)
    {
        // Records without either flag keep their drawables as they are.
        if (record.m_changed || record.m_removed)
        {
            // One read-only copy is shared by the drawables of all levels. They can go on using it
            // after the lock is released, while the model changes its own record.
            const auto copy = std::make_shared<const T>(record);
            for (int level = 0; level < levels; ++level)
            {
                const MapReader::Lod lod(level);
                const uint64_t key = CMapObjectsGroup::MapObjectKey(kind, lod, record.GetId());
                const auto held = drawables.find(key);
                if (held != drawables.end())
                {
                    // A removed record reaches this once per level, so its drawables go at every
                    // level.
                    if (record.m_removed)
                        drawables.erase(held);
                    else
                        hand(*held->second, copy);
                    anyChange = true;
                }
                else if (!record.m_removed)
                {
                    // Chosen at compile time: CClusterObject takes the record alone, CCircleObject
                    // also needs its level.
                    if constexpr (std::is_constructible_v<TDrawable, CMapObjectConstructorArgs<T>>)
                        drawables.emplace(key,
                                          std::make_unique<TDrawable>(CMapObjectConstructorArgs<T>{copy, lod, layer}));
                    else
                        drawables.emplace(key, std::make_unique<TDrawable>(copy));
                    anyChange = true;
                }
            }
        }
        // A hidden record keeps its drawables but yields no key. The drawing level must be below
        // the number of levels, or the key names a drawable that was never made and the later at()
        // throws.
        if (!record.m_removed && record.m_visible)
            keys.push_back(CMapObjectsGroup::MapObjectKey(kind, MapReader::Lod(drawLevel), record.GetId()));
        // Cleared under the same lock as the copy was made, so a change made afterwards raises the
        // flag again and is picked up by the next update.
        record.m_changed = false;
    }
    return keys;
}

// The caller must hold the model's lock, as the remaining records move within the vector.
template <class T> void EraseRemoved(std::vector<T>& records)
{
    std::erase_if(records, [](const T& record) { return record.m_removed; });
}
}  // namespace

// Decides who is placed first, and so who gets first call on collision space: smaller depth, then
// higher z-index, then the point lower on the screen. Depths 0.5004 and 0.5009 both become 500 and
// tie, while 0.4999 becomes 499 and goes first.
bool MarkerDrawsBefore(const CMarkerKey& a, const CMarkerKey& b)
{
    // Depths within one thousandth count as one: whole thousandths, so that the order stays transitive (depths
    // compared within a tolerance of each other chain up into no order at all, and sorting by that reads past the
    // ends of the list).
    const float depthA = std::floor(a.m_screenPoint.z * 1000.0f);
    const float depthB = std::floor(b.m_screenPoint.z * 1000.0f);
    if (depthA != depthB)
        return depthA < depthB;
    const int32_t zIndexA = a.m_marker->GetRecord().m_zIndex;
    const int32_t zIndexB = b.m_marker->GetRecord().m_zIndex;
    if (zIndexA != zIndexB)
        return zIndexA > zIndexB;
    return a.m_screenPoint.y > b.m_screenPoint.y;
}

Renderer::CGeometryGroup::EProcessingMode CMapObjectsGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

CMapObjectsGroup::~CMapObjectsGroup()
{
    // Markers point at cluster objects.
    m_markers.clear();
    m_clusters.clear();
}

// The id fills bits 0 to 31, the level starts at bit 32 and the kind at bit 40, so levels must
// stay below 256. The id passes through uint32_t first: -1 would otherwise spread its sign bits
// over level and kind. Id 5 at level 2 gives 0x200000005 plus the kind's bits.
uint64_t CMapObjectsGroup::MapObjectKey(EMapObjectType kind, const MapReader::Lod& lod, int32_t id)
{
    return uint64_t{static_cast<uint32_t>(id)} | (uint64_t{static_cast<uint32_t>(lod.GetValue())} << 32) |
           (uint64_t{static_cast<uint32_t>(kind)} << 40);
}

uint64_t CMapObjectsGroup::MapObjectKey(const CMapObject& record, const MapReader::Lod& lod)
{
    return MapObjectKey(record.GetType(), lod, record.GetId());
}

// Here the kind starts at bit 32, where the other layout has the level. The two layouts are not
// interchangeable, and the drawable maps are keyed by the other one.
uint64_t CMapObjectsGroup::MapObjectKey(const CMapObject& record)
{
    return uint64_t{static_cast<uint32_t>(record.GetId())} |
           (uint64_t{static_cast<uint32_t>(record.GetType()) & 0xFFFFFFu} << 32);
}

// Must run after the view is set and before the first Update, since queued circles and polylines
// carry the effects fetched here.
void CMapObjectsGroup::Init()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_circleEffect = Library::ResPtr<Library::CEffect>(skins.Get(kCircleEffectKey));
    m_polylineEffect = Library::ResPtr<Library::CEffect>(skins.Get(kPolylineEffectKey));
    m_markerLabelStyle = Library::ResPtr<Library::CTextStyle>(skins.Get(kMarkerLabelStyleKey));
}

void CMapObjectsGroup::Update(float /*frameSeconds*/)
{
    // Both lists hold plain pointers to drawables that the synchronising below may destroy. They
    // are emptied before the model is checked, so a view without a model draws nothing left over.
    m_markerDraws.clear();
    m_vecObjects.clear();
    C3DMapView& view = *m_pMapView;
    m_widthScale = view.GetFlatCamera().GetGroundDistance() / 1000.0f;
    ISDKMapModel* model = view.GetMapModel();
    if (model == nullptr)
        return;
    // Drawables exist for levels 0 to 3, so a higher view level uses the keys of level 3.
    const int lod = std::clamp(view.GetLod(), 0, 3);
    bool circlesChanged = false;
    bool clustersChanged = false;
    bool markersChanged = false;
    bool polylinesChanged = false;
    std::vector<uint64_t> circleKeys;
    std::vector<uint64_t> clusterKeys;
    std::vector<uint64_t> markerKeys;
    {
        // The braces end the lock before the drawing step. The lock is taken anew for each kind,
        // so other threads can get at the model in between.
        const std::lock_guard lock(model->m_lock);
        circleKeys = Synchronise(
            model->GetObjects(CMapCircle::Tag{}), EMapObjectType::Circle, 4, lod, m_circles, this,
            [](CCircleObject& circle, auto record) { circle.SetSourceObject(record); }, circlesChanged);
    }
    DrawCircles(circleKeys);
    {
        const std::lock_guard lock(model->m_lock);
        // Cluster layers have a single drawable each, whatever the view's level.
        clusterKeys = Synchronise(
            model->GetObjects(CClusterLayer::Tag{}), EMapObjectType::NoParticularKind, 1, 0, m_clusters, this,
            [](CClusterObject& cluster, auto record) { cluster.SetSourceObject(record); }, clustersChanged);
    }
    {
        const std::lock_guard lock(model->m_lock);
        markerKeys = Synchronise(
            model->GetObjects(CMapMarker::Tag{}), EMapObjectType::Marker, 1, 0, m_markers, this,
            [](CMarkerObject& marker, auto record) { marker.SetRecord(record); }, markersChanged);
    }
    // A marker made after its cluster layer is linked at once, not only when the layer next changes.
    RefreshClusters(clusterKeys, clustersChanged || markersChanged);
    DrawMapMarkers(markerKeys);
    std::vector<uint64_t> polylineKeys;
    {
        const std::lock_guard lock(model->m_lock);
        polylineKeys = Synchronise(
            model->GetObjects(CMapPolyline::Tag{}), EMapObjectType::Polyline, 4, lod, m_polylines, this,
            [](PolylineObject& polyline, auto record) { polyline.SetRecord(record); }, polylinesChanged);
    }
    DrawPolylines(polylineKeys);
    // Comes last: Synchronise has to meet a removed record to destroy its drawables, which it
    // could not do once the record is gone.
    PurgeRemoved();
}

void CMapObjectsGroup::DrawCircles(const std::vector<uint64_t>& keys)
{
    C3DMapView& view = *m_pMapView;
    for (const uint64_t key : keys)
    {
        CCircleObject& circle = *m_circles.at(key);
        // Has to come before UpdateGeometry, which does nothing while a refresh is pending. The
        // keys name one level, so drawables of the other levels keep their pending change until
        // that level is in use.
        circle.Refresh(view);
        if (circle.GetLod().GetValue() != view.GetLod() || !circle.GetRecord().m_visible)
            continue;
        circle.UpdateGeometry(view);
        // False until a first quad is built, for instance while terrain heights are missing. Later
        // rebuilds that have to wait still draw the former quad.
        if (circle.HasGeometry())
            m_vecObjects.push_back({&circle, m_circleEffect});
    }
}

// Works in two passes. Changed layers first make their region and link their markers; then, if any
// layer or marker was made, changed or destroyed, all links are set anew.
void CMapObjectsGroup::RefreshClusters(const std::vector<uint64_t>& keys, bool relink)
{
    CCanvasView& canvas = m_pMapView->GetCanvasView();
    for (const uint64_t key : keys)
        m_clusters.at(key)->Refresh(canvas, m_markers);
    // With no such change the links still hold. After one, a marker may point at a destroyed
    // layer, so relinking has to happen before markers are placed.
    if (!relink)
        return;
    // Markers of a destroyed or changed layer are let go; a marker listed by several layers stays with the last.
    for (auto& [key, marker] : m_markers)
        marker->m_cluster = nullptr;
    // The keys name visible layers only, so markers of a hidden layer are left without a cluster
    // here.
    for (const uint64_t key : keys)
    {
        CClusterObject* cluster = m_clusters.at(key).get();
        for (const CMapMarker::Id id : cluster->GetRecord().m_markerIds)
        {
            const auto marker = m_markers.find(MapObjectKey(EMapObjectType::Marker, MapReader::Lod(0), id));
            if (marker != m_markers.end())
                marker->second->m_cluster = cluster;
        }
    }
}

// First collects the markers that can be seen, with their screen points, then sorts them and
// places them one by one. The order matters, because earlier markers ask for collision space
// first.
void CMapObjectsGroup::DrawMapMarkers(const std::vector<uint64_t>& keys)
{
    C3DMapView& view = *m_pMapView;
    Library::LONGRECT area = view.GetMaxVisibleArea();
    if (!area.IsValid())
        return;
    // The wider area keeps markers just outside the view, whose image or label may still reach
    // into it.
    area.Scale(1.5f);
    const Renderer::CCamera& camera = view.GetCamera();
    // Markers stand a little above the flat map's terrain.
    const Library::Point3 lift(0.0f, view.GetLod() == 0 ? 0.75f : 0.0f, 0.0f);
    const float zoom = view.GetZoomLevel();
    for (const uint64_t key : keys)
    {
        CMarkerObject& marker = *m_markers.at(key);
        const CMapMarker& record = marker.GetRecord();
        const Library::LONGPOSITION at = record.m_position.l();
        Library::Point3 surface;
        // The zoom range excludes both ends: with limits 5 and 10 a marker is hidden at exactly 5
        // and at exactly 10. The surface lookup stands last, so it runs only for markers that pass
        // the other tests.
        if (!record.m_visible || !at.IsValid() || !(record.m_minZoom < zoom && zoom < record.m_maxZoom) ||
            !area.IsPointInside(at.lX, at.lY) || !view.GetSurface3DCoord(surface, at.lX, at.lY))
            continue;
        // Taken over only for markers that got this far; for the others the change waits until
        // they do.
        marker.TakeChange();
        Library::Point3 screen;
        if (camera.GLToScreen(screen, surface + lift))
            m_markerDraws.push_back({screen, &marker});
    }
    std::sort(m_markerDraws.begin(), m_markerDraws.end(), MarkerDrawsBefore);
    // Looked up once for all markers of this pass.
    const Library::TRect<float> vehicle = VehicleRect(C3DMapView::ms_pCurrentView);
    for (const CMarkerKey& entry : m_markerDraws)
        PlaceMarker(entry, vehicle, zoom);
}

// Places the image first, then the label relative to it. A hidden image also hides the label, but
// a label that finds no room leaves the image drawn.
void CMapObjectsGroup::PlaceMarker(const CMarkerKey& entry, const Library::TRect<float>& vehicle, float zoom)
{
    C3DMapView& view = *m_pMapView;
    CMarkerObject& marker = *entry.m_marker;
    const CMapMarker& record = marker.GetRecord();
    marker.m_screenPoint = entry.m_screenPoint;
    const CClusterObject* cluster = marker.m_cluster;
    // A priority near the largest int keeps the highest layer rather than overflowing.
    const int32_t priority = cluster != nullptr ? cluster->GetRecord().m_priority : 0;
    // Priority 5 gives layer 15; the largest int is cut by 10 before 10 is added, which gives the
    // largest int again.
    const int32_t layer = kMarkerLayer + std::min(priority, std::numeric_limits<int32_t>::max() - kMarkerLayer);
    bool visible = record.m_minZoom < zoom && zoom < record.m_maxZoom;
    CCanvasView& canvas = view.GetCanvasView();
    // Widened with its sign, so -1 becomes 64 set bits; this differs from the 32-bit id inside
    // MapObjectKey.
    const auto id = static_cast<uint64_t>(static_cast<int64_t>(record.GetId()));
    const Library::LONGPOSITION position = record.m_position.l();
    // Without an image the size stays zero and the label is laid out around the marker's screen
    // point itself.
    Library::Point2 size(0.0f, 0.0f);
    Library::Point2 topLeft(entry.m_screenPoint.x, entry.m_screenPoint.y);
    if (record.m_image)
    {
        size = IconSize(*record.m_image);
        // The anchor is a fraction of the image: with anchor (0.5, 1), a 40 x 40 image for the
        // point (100, 200) starts at (80, 160), so its bottom middle sits on the point.
        topLeft = Library::Point2(entry.m_screenPoint.x - record.m_imageAnchor.x * size.x,
                                  entry.m_screenPoint.y - record.m_imageAnchor.y * size.y);
        const Library::TRect<float> image{topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
        if (record.m_imageCollision)
        {
            // Images of a cluster's markers are tested in the cluster's own region, all others in
            // the common region 0.
            CCollectionRegion& region = cluster != nullptr && cluster->GetRegion() != nullptr
                                            ? canvas.GetCollectionRegion(cluster->GetRegion()->GetKey())
                                            : canvas.GetCollectionRegion(0ul);
            // TryPlace stands first in the expression, so it is called even when the marker is
            // already hidden.
            visible = region.TryPlace(image) && visible;
        }
        // Tested after TryPlace, so an image hidden by the vehicle has already asked for its
        // space.
        if (cluster != nullptr && cluster->GetRecord().m_detectVehicleCollision && image.Overlaps(vehicle))
            visible = false;
        if (visible)
        {
            const Library::CRect picking = record.m_clickableInsets.PickingRect(image);
            // Registered for picking only when the image is drawn, so a hidden marker cannot be
            // hit through it.
            view.GetScreenLabels().AddLabel(CScreenLabel(ELabelType::LtMapMarker, picking, position, id));
            OutlineMarker(view.m_DebugGuiData, image, picking);
            const Library::Point3 at(topLeft.x, topLeft.y, entry.m_screenPoint.z);
            // The parameters point at the local position and at the record's image, so RenderImage
            // must be called while both exist.
            Renderer::CImageDrawParams draw;
            draw.m_pImage = &record.m_image;
            draw.m_pPosition = &at;
            draw.m_nLayer = layer;
            view.GetDrawer().RenderImage(draw);
        }
    }
    // A font size of 0 or a missing style means that the marker has no label.
    if (!visible || record.m_styledText.m_style.m_fontSize <= 0.0f || !marker.m_labelStyle)
        return;
    Renderer::CFontDrawer& drawer = view.GetDrawer();
    // The extent is measured once and kept with the marker; a width or height of 0 has it measured
    // again.
    if (marker.m_labelSize[0] <= 0 || marker.m_labelSize[1] <= 0)
    {
        const Library::CSize extent = drawer.GetTextExtent(*marker.m_labelStyle, marker.m_labelText);
        marker.m_labelSize[0] = extent.cx;
        marker.m_labelSize[1] = extent.cy;
    }
    const auto w = static_cast<float>(marker.m_labelSize[0]);
    const auto h = static_cast<float>(marker.m_labelSize[1]);
    // The text anchor picks a point of the image, the pivot the point of the label laid on it. For
    // an image at (80, 160) of 40 x 40, anchor (0.5, 1), pivot (0.5, 0) and a 60 x 12 label, this
    // gives (70, 200): centred right below the image.
    const Library::Point2 labelAt(topLeft.x + size.x * record.m_textAnchor.x - record.m_textPivot.x * w,
                                  topLeft.y + size.y * record.m_textAnchor.y - record.m_textPivot.y * h);
    const Library::TRect<float> label{labelAt.x, labelAt.y, labelAt.x + w, labelAt.y + h};
    // Labels compete in the common region 0, even when the image was placed in a cluster's region.
    if (record.m_textCollision && !canvas.GetCollectionRegion(0ul).TryPlace(label))
        return;
    // Carries the same id and position as the image's entry, so a hit on either leads to the same
    // marker.
    view.GetScreenLabels().AddLabel(
        CScreenLabel(ELabelType::LtMapMarker, ClickableInsets{}.PickingRect(label), position, id));
    Renderer::CTextDrawParams draw;
    draw.m_pText = &marker.m_labelText;
    draw.m_Position = labelAt;
    draw.m_fDepth = entry.m_screenPoint.z;
    draw.m_nLayer = layer;
    drawer.RenderText(*marker.m_labelStyle, draw);
}

// The list does not own the geometry, which must stay alive until the next Update empties the
// list.
void CMapObjectsGroup::AddPolylineDraw(CPathGeometry* geometry)
{
    m_vecObjects.push_back({geometry, m_polylineEffect});
}

void CMapObjectsGroup::DrawPolylines(const std::vector<uint64_t>& keys)
{
    for (const uint64_t key : keys)
    {
        PolylineObject& polyline = *m_polylines.at(key);
        // Done for hidden polylines too, so the visibility test works on the current record;
        // geometry is built for visible ones only.
        polyline.Refresh();
        if (polyline.IsVisible(*m_pMapView))
            polyline.UpdateGeometry();
    }
}

void CMapObjectsGroup::PurgeRemoved()
{
    // Dereferenced without a test, because Update returns early when the view has no model; a new
    // caller must make sure of the same.
    ISDKMapModel& model = *m_pMapView->GetMapModel();
    {
        const std::lock_guard lock(model.m_lock);
        EraseRemoved(model.GetObjects(CMapCircle::Tag{}));
    }
    {
        const std::lock_guard lock(model.m_lock);
        EraseRemoved(model.GetObjects(CMapPolyline::Tag{}));
    }
    {
        const std::lock_guard lock(model.m_lock);
        EraseRemoved(model.GetObjects(CClusterLayer::Tag{}));
    }
    {
        const std::lock_guard lock(model.m_lock);
        EraseRemoved(model.GetObjects(CMapMarker::Tag{}));
    }
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CMapObjectsGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
