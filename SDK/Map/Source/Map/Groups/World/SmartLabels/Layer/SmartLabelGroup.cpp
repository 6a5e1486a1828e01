/*
 * Keeps two sets of bubble labels and decides in each frame which of them are drawn. Street labels
 * are built in one pass when navigation announces a route with a new id, while custom labels are
 * matched by key with the map model's records in Update. Init has to run first, because it loads
 * the effect, the settings and the default image. Update collects candidates, lets them place
 * themselves one after another in a shared region, and queues those that found room, so the order
 * of the candidates decides who gets the space.
 */
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelGroup.h"

#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectsGroup.h"
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <cmath>
#include <mutex>

namespace Map
{
namespace
{
const Root::CString kEffectKey("map/smartLabels/effects/street");
const Root::CString kSettingsKey("map/smartLabels/streetLabelSettings");
const char* const kDefaultBubble = "textures/default_smart_label.mftc";

bool IsFraction(float value)
{
    // Both ends count: 0 and 1 pass, while 1.01, -0.1 and NaN do not.
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}

// The default bubble of the resources folder, upright; an image of no content when it cannot be read.
std::shared_ptr<NinePatchImage> ReadDefaultBubble()
{
    Library::CTexture texture;
    const Root::CFilePath path =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources, Root::CFilePath(kDefaultBubble));
    // A failed load is only logged and the code goes on, so the caller still gets a non-null image
    // pointer to use as a background.
    if (!texture.Load(path).IsSuccess())
        MORVA_LOG(Error) << "Cannot read the default smart label bubble, fileName=" << path.GetBuffer();
    Library::CImage image = texture.GetImage();
    image.UpsideDown();
    return std::make_shared<NinePatchImage>(std::make_shared<Library::CImage>(std::move(image)));
}

// Finds a layer of the view by its class info. The result is null when the view returns none or
// one of another type, so callers test it before use.
template <class T> const T* LayerOf(const C3DMapView& view)
{
    return dynamic_cast<const T*>(view.GetGeometryGroupByClass(&T::m_ClassInfo));
}
}  // namespace

// Static, so a mode set through one layer, even by the const setter, applies to the smart label
// layers of all map views.
Renderer::CGeometryGroup::EProcessingMode SmartLabelGroup::ms_eProcessingMode =
    Renderer::CGeometryGroup::PmEnableProcessingAndRendering;

SmartLabelGroup::~SmartLabelGroup() = default;

void SmartLabelGroup::Init()
{
    Library::CSkinManager& skins = m_pMapView->GetSkinManager();
    m_effect = Library::ResPtr<Library::CEffect>(skins.Get(kEffectKey));
    // Not fatal: Update still follows the records without the effect, but returns before it places
    // a label.
    if (m_effect.Get() == nullptr)
        MORVA_LOG(Error) << "The skin has no effect " << kEffectKey.GetBuffer() << ": no smart label is drawn";
    m_streetSettings = Library::ResPtr<SmartLabelSettings>(skins.Get(kSettingsKey));
    // Makes the next StreetSettings call check the newly fetched entry instead of answering from
    // an earlier result.
    m_settingsChecked = false;
    m_defaultImage = ReadDefaultBubble();
    if (Navigation::INavigationSignals* navigation = m_pMapView->GetNavigation())
    {
        // Disconnecting first keeps a repeated Init at one connection; a second one would run
        // OnRouteUpdated twice for each signal.
        navigation->m_currentRouteChanged.disconnect(this);
        navigation->m_currentRouteChanged.connect(this, &SmartLabelGroup::OnRouteUpdated);
    }
}

const SmartLabelSettings* SmartLabelGroup::StreetSettings()
{
    const SmartLabelSettings* settings = m_streetSettings.Get();
    // The check runs once after each Init and its result is kept, so a bad skin entry is logged
    // once and not at every route change.
    if (!m_settingsChecked)
    {
        m_settingsChecked = true;
        const char* problem = nullptr;
        // The null test has to come first, since the other branches read through the pointer.
        if (settings == nullptr)
            problem = "is missing or no Map::SmartLabelSettings";
        else if (settings->textStyle.Get() == nullptr)
            problem = "has no text_style";
        else if (!IsFraction(settings->imageAnchor.x) || !IsFraction(settings->imageAnchor.y))
            problem = "has an image_anchor outside 0 to 1";
        m_settingsUsable = problem == nullptr;
        if (!m_settingsUsable)
            MORVA_LOG(Error) << "The skin entry " << kSettingsKey.GetBuffer() << " " << problem
                             << ": no street smart labels";
    }
    return m_settingsUsable ? settings : nullptr;
}

const Library::ResPtr<Library::CTextStyle>& SmartLabelGroup::GetDefaultTextStyle() const
{
    // A static empty pointer, because the function returns a reference and a local one would be
    // gone by the time the caller reads it.
    static const Library::ResPtr<Library::CTextStyle> kNone;
    const SmartLabelSettings* settings = m_streetSettings.Get();
    return settings != nullptr ? settings->textStyle : kNone;
}

void SmartLabelGroup::Clear()
{
    // The two containers own the labels. m_drawn holds plain pointers to them, so it is emptied
    // along with them.
    m_customLabels.clear();
    m_streetLabels.clear();
    m_drawn.clear();
}

void SmartLabelGroup::OnRouteUpdated(std::shared_ptr<Routing::IRoute> route)
{
    // Navigation dropped its route: the labels of its junctions go with it.
    if (route == nullptr)
    {
        m_streetLabels.clear();
        // Forgetting the id lets the same route get its labels again if it is announced after the
        // drive ended.
        m_lastRouteId = 0;
        return;
    }
    if (route->GetId() == m_lastRouteId)
        return;
    // Dropped before the checks below, so labels of the previous route are gone even when no new
    // ones can be made. Those early returns leave m_lastRouteId as it was, and a later
    // announcement of this route tries again.
    m_streetLabels.clear();
    const SmartLabelSettings* settings = StreetSettings();
    const auto* junctions = LayerOf<CJunctionsGroup>(*m_pMapView);
    const auto* vehicle = LayerOf<CVehicleGroup>(*m_pMapView);
    if (settings == nullptr || junctions == nullptr || vehicle == nullptr)
        return;
    for (size_t p = 0; p < route->PartCount(); ++p)
    {
        const auto part = route->At(p);
        if (part == nullptr || !part->IsValid())
            continue;
        for (size_t j = 0; j < part->GetJunctionsCount(); ++j)
        {
            const Routing::CJunctionEntry* junction = part->GetJunctionAt(static_cast<int>(j));
            // Both names are required although only nextRoad is shown: a junction leaving an
            // unnamed road gets no label.
            if (junction == nullptr || junction->fromRoad.IsEmpty() || junction->nextRoad.IsEmpty())
                continue;
            // At the junction: the element that starts there (the route model's junction index).
            Routing::CRouteTrace trace(route, static_cast<unsigned long>(junction->elementIndex), static_cast<int>(p));
            // A junction that ends its part: the route is read again when it is announced again.
            if (trace.GetStatus().m_nElementIndex >= part->GetPartsCount())
                return;
            MapSmartLabel record(CMapObject{}, route);
            record.m_position = trace.GetPosition(false);
            record.m_styledText.m_text = Root::CStringHashKey(junction->nextRoad);
            record.m_changed = false;
            // With both directions allowed SmartLabelFlips yields four mirrorings: (1, 1), (-1,
            // 1), (1, -1) and (-1, -1).
            record.m_horizontalMirroring = true;
            record.m_verticalMirroring = true;
            record.m_imageAnchor = settings->imageAnchor;
            // Stored in part and junction order, which Update keeps when it offers the labels for
            // placement.
            m_streetLabels.push_back(std::make_unique<StreetSmartLabel>(*this, *junctions, *vehicle,
                                                                        trace.GetDistanceFromRouteStart(),
                                                                        std::make_shared<const MapSmartLabel>(record)));
        }
    }
    // Stored only after the whole route was read, so a pass that returned early does not count as
    // done.
    m_lastRouteId = route->GetId();
}

void SmartLabelGroup::FollowRecords(std::vector<SmartLabelBase*>& candidates)
{
    ISDKMapModel* model = m_pMapView->GetMapModel();
    // Dereferenced below without a test, because Update returns before this call when the view has
    // no vehicle layer.
    const auto* vehicle = LayerOf<CVehicleGroup>(*m_pMapView);
    if (model == nullptr)
        return;
    // Held while records are copied and their flags cleared. The labels work on their own copies,
    // so placing and drawing need no lock.
    const std::lock_guard lock(model->m_lock);
    for (MapSmartLabel& record : model->GetObjects(MapSmartLabel::Tag{}))
    {
        const uint64_t key = CMapObjectsGroup::MapObjectKey(record);
        auto held = m_customLabels.find(key);
        if (held != m_customLabels.end())
        {
            if (record.m_removed)
            {
                m_customLabels.erase(held);
                // The erased iterator is invalid, so it is set to end() before it is compared
                // again below.
                held = m_customLabels.end();
            }
            else if (record.m_changed)
            {
                auto copy = std::make_shared<MapSmartLabel>(record);
                // The default image goes into the copy only; the model's record keeps its null
                // background.
                if (copy->m_background == nullptr)
                    copy->m_background = m_defaultImage;
                held->second->SetRecord(std::move(copy));
                held->second->TakeChange();
            }
        }
        else if (record.m_changed && !record.m_removed)
        {
            auto copy = std::make_shared<MapSmartLabel>(record);
            if (copy->m_background == nullptr)
                copy->m_background = m_defaultImage;
            held =
                m_customLabels.emplace(key, std::make_unique<CustomSmartLabel>(*this, *vehicle, std::move(copy))).first;
        }
        // An invisible record keeps its label and is merely left out of this frame, so showing it
        // again needs no new bubble.
        if (!record.m_removed && record.m_visible && held != m_customLabels.end())
            candidates.push_back(held->second.get());
        // Cleared under the same lock as the copy, so a change made after the lock is released is
        // picked up in the next frame.
        record.m_changed = false;
    }
}

void SmartLabelGroup::Update(float /*frameSeconds*/)
{
    // Emptied before the early returns, so a frame that ends there shows nothing left over from
    // the one before.
    m_vecObjects.clear();
    m_drawn.clear();
    C3DMapView& view = *m_pMapView;
    if (LayerOf<CCollectionsGroup>(view) == nullptr || LayerOf<CVehicleGroup>(view) == nullptr)
        return;
    const Library::LONGRECT area = GetVisibleArea();
    // An inverted area ends the frame before the records are read, so their changed and removed
    // flags wait for a later frame.
    if (area.lRight < area.lLeft || area.lTop < area.lBottom)
        return;
    std::vector<SmartLabelBase*> candidates;
    // Custom labels become candidates first and therefore claim room ahead of the street labels.
    FollowRecords(candidates);
    // Without the bubble effect nothing is drawn, neither bubbles nor their texts.
    if (m_effect.Get() == nullptr)
    {
        PurgeRemoved();
        return;
    }
    const Library::LONGPOSITION camera = view.GetViewCamera().GetPosition().l();
    if (view.GetViewCamera().GetMovementMode() != CameraMovementMode::Free && !m_streetLabels.empty())
    {
        // Without a route trace (the drive ended) no street label is drawn; the application's labels still are.
        if (const std::shared_ptr<Routing::CRouteTrace> trace = view.GetPositionModule().GetCurrentRouteTrace())
        {
            const double driven = trace->GetDistanceFromRouteStart();
            // A junction counts as ahead up to and including its own distance: a label at 1200 m
            // stays a candidate at 1200 m driven and drops out at 1200.5 m.
            for (const auto& label : m_streetLabels)
                if (label->ShouldUpdate(kMaxSquaredDistance, camera, area) &&
                    driven <= label->GetDistanceFromRouteStart())
                    candidates.push_back(label.get());
        }
    }
    // PlaceSmartLabel adds each accepted rectangle to the region it is given, so later labels are
    // tested against the earlier ones.
    CCollectionRegion& region = view.GetCanvasView().GetCollectionRegion(0ul);
    for (SmartLabelBase* label : candidates)
        if (label->ShouldUpdate(kMaxSquaredDistance, camera, area) && label->UpdateAndDraw(view, area, region))
        {
            m_vecObjects.push_back({label->GetGeometryObject(), m_effect});
            m_drawn.push_back(label);
        }
    PurgeRemoved();
}

// Erases the flagged records from the model. It comes after FollowRecords, which needs to see the
// flag to destroy the matching label, and takes the lock again because that call has released it.
void SmartLabelGroup::PurgeRemoved()
{
    ISDKMapModel* model = m_pMapView->GetMapModel();
    if (model == nullptr)
        return;
    const std::lock_guard lock(model->m_lock);
    std::erase_if(model->GetObjects(MapSmartLabel::Tag{}),
                  [](const MapSmartLabel& record) { return record.m_removed; });
}
}  // namespace Map

// Enters the class in the registry with C3DMapBaseGroup as its base and the shared processing mode
// as a static member.
BEGIN_REGISTER_CLASS(Map::SmartLabelGroup, C3DMapBaseGroup)
REGISTER_STATIC_MEMBER(ms_eProcessingMode, 0)
END_REGISTER_CLASS()
