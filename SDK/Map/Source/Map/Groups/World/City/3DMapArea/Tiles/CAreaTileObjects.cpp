/*
 * Brings the meshes of one area tile from nothing to drawable, one small step per ProcessGeometry
 * call. The first step starts the read of the tile's rectangles, later ones start the reads of
 * their geometries and build meshes from those that have arrived. Reads start on workers, but
 * their results are delivered on the engine thread, where they change the shared load and
 * m_nState: 0 is not started, 1 is reading, 2 is nothing left to read. A continuation holds the
 * load and not the tile object, which it looks up again and may find gone.
 */
#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/CAreaTileObjects.h"

#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/AreaRectMesh.h"
#include "Map/Source/Map/Groups/World/PointTiles/CAreaTileObjectManager.h"
#include "Map/Source/Map/Utils/Tiles/CachedTileData.h"
#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/ErrorText.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Map
{
namespace
{
using Rects = Root::Enumerator<std::shared_ptr<MapReader::IAreaRect>>;

// A rectangle read whose geometries hold no vertex, or whose read failed at its last try: it is never drawn, and
// counts as built.
constexpr int32_t kNoMesh = 3;

// Whether every rectangle of the load has its geometries or never will.
bool AllRectsRead(const AreasLoadContext& load)
{
    // States 2 and 3 both count as finished: 2, 3, 2 gives true, while 2, 0, 3 gives false because
    // the middle rectangle still has to be requested.
    return std::all_of(load.rects.begin(), load.rects.end(),
                       [](const AreasLoadContext::RectData& rect) { return rect.state >= 2; });
}

// The tile object the load reads for, stamped as used; null when it is gone or the load is no longer wanted.
CAreaTileObjects* WantingObject(const AreasLoadContext& load, const CAreaTileObjectManager& tiles)
{
    return WantedTileData<CAreaTileObjects>(tiles, load.tile->GetId(), load.m_bValid);
}
}  // namespace

CAreaTileObjects::CAreaTileObjects() = default;

CAreaTileObjects::~CAreaTileObjects() = default;

// Null for a rectangle that has no mesh, be it unread, waiting to be built or empty. The mesh
// stays owned by m_mapObjects, so the pointer must not be kept beyond the life of this tile
// object.
Renderer::CGeometryObject* CAreaTileObjects::GetGeometryObject(const MapReader::CObjectId& rect) const
{
    const auto found = m_mapObjects.find(rect);
    return found != m_mapObjects.end() ? found->second.get() : nullptr;
}

// Counts the meshes alone, so the result grows with each one built; Build calls UpdateSizes after
// adding a mesh for that reason.
int32_t CAreaTileObjects::GetSize(EMemTarget target) const
{
    uint32_t size = 0;
    for (const auto& [id, object] : m_mapObjects)
        size += static_cast<uint32_t>(object->GetSize(target));
    return static_cast<int32_t>(size);
}

// Meant to be called on each pass until the load is built. It never waits for a read: while the
// rectangles are still on their way m_vecPending is empty and the call returns at once.
void CAreaTileObjects::ProcessGeometry(const std::shared_ptr<MapReader::IAreaTile>& tile, C3DMapView& view,
                                       const AreaLoading& loading, size_t& built)
{
    DropEndedLoads();
    if (m_nState == 0)
    {
        m_nState = 1;
        StartRectsRead(tile, loading);
        return;
    }
    if (m_vecPending.empty())
        return;
    // Held by a shared pointer of its own, since Build may clear m_vecPending while it works on
    // this load.
    const std::shared_ptr<AreasLoadContext> load = m_vecPending.back();
    // A rectangle is built once its own geometries are read: one that fails keeps no other from showing.
    if (m_nState == 1)
        StartGeometryReads(load, loading);
    Build(*load, view, built);
}

// The lambdas copy loading, but its members are references, so the cache and both executors have
// to outlive the reads.
void CAreaTileObjects::StartRectsRead(const std::shared_ptr<MapReader::IAreaTile>& tile, const AreaLoading& loading)
{
    auto load = std::make_shared<AreasLoadContext>(AreasLoadContext{tile, {}, true});
    m_vecRunning.push_back(load);
    Library::Async("ReadAreaRects", loading.workers,
                   [load, loading]
                   {
                       load->tile->GetAreaRects()
                           .Then(
                               "DeliverAreaRects",
                               [load, loading](Library::CFuture<Rects> done)
                               {
                                   Rects rects = done.GetValue();
                                   CAreaTileObjects* object = WantingObject(*load, loading.tiles);
                                   if (object == nullptr)
                                       return;
                                   for (auto rect = rects ? rects->GetNext() : nullptr; rect; rect = rects->GetNext())
                                       load->rects.push_back({nullptr, std::move(rect), 0});
                                   // An empty load is queued as well: the next step's Build finds
                                   // nothing left to do in it and clears m_vecPending.
                                   object->m_vecPending.push_back(load);
                                   // A tile without rectangles has nothing more to read.
                                   if (load->rects.empty())
                                       object->m_nState = 2;
                               },
                               loading.engine)
                           .OnFailure(
                               "FailAreaRects",
                               [load, loading](std::exception_ptr error)
                               {
                                   CAreaTileObjects* object = WantingObject(*load, loading.tiles);
                                   if (object != nullptr && object->CountFailedRead())
                                       MORVA_LOG(Debug) << "Failed to load area tile: " << load->tile->GetArea() << ": "
                                                        << Library::ErrorText(error);
                               },
                               loading.engine);
                   });
}

// Runs on each step while m_nState is 1, so the state of a rectangle is what prevents a second
// request: of the states 0, 1 and 3 only the first starts a read. A rectangle set back to 0 after
// a failure is picked up here on a later step.
void CAreaTileObjects::StartGeometryReads(const std::shared_ptr<AreasLoadContext>& load, const AreaLoading& loading)
{
    for (size_t index = 0; index < load->rects.size(); ++index)
    {
        AreasLoadContext::RectData& rect = load->rects[index];
        if (rect.state != 0 || HasGeometry(rect.rect->GetId()))
            continue;
        rect.state = 1;
        m_vecRunning.push_back(load);
        Library::Async(
            "ReadAreaGeometries", loading.workers,
            [load, loading, index]
            {
                // The worker uses just the rect pointer, which stays unchanged once the load is
                // queued; state and geometries are left to the engine thread. The mask has every
                // bit set, so no kind is left out.
                load->rects[index]
                    .rect->GetGeometries(~EAreaType{0})
                    .Then(
                        "DeliverAreaGeometries",
                        [load, loading, index](Library::CFuture<MapReader::AreaGeometries> done)
                        {
                            MapReader::AreaGeometries geometries = done.GetValue();
                            CAreaTileObjects* object = WantingObject(*load, loading.tiles);
                            if (object == nullptr)
                                return;
                            // The state has to be set before AllRectsRead is asked, or the last
                            // rectangle to arrive would not count itself.
                            load->rects[index].state = 2;
                            load->rects[index].geometries = std::move(geometries);
                            if (AllRectsRead(*load))
                                object->m_nState = 2;
                        },
                        loading.engine)
                    .OnFailure(
                        "FailAreaGeometries",
                        [load, loading, index](std::exception_ptr error)
                        {
                            CAreaTileObjects* object = WantingObject(*load, loading.tiles);
                            if (object == nullptr)
                                return;
                            // The order matters. The rectangle is first taken as given up, then
                            // CountFailedRead may run the callback that sets it back to 0, and
                            // m_nState is worked out from the outcome. With one other rectangle
                            // read, the states 2, 0 give 1 and the read is started again; 2, 3
                            // give 2 and reading is over.
                            load->rects[index].state = kNoMesh;
                            const bool first = object->CountFailedRead([&] { load->rects[index].state = 0; });
                            object->m_nState = AllRectsRead(*load) ? 2 : 1;
                            if (first)
                                MORVA_LOG(Debug) << "Failed to load area geometry: "
                                                 << load->rects[index].rect->GetArea() << ": "
                                                 << Library::ErrorText(error);
                        },
                        loading.engine);
            });
    }
}

// Goes through all rectangles on each step, as their reads finish in any order. One that cannot be
// built yet is passed over without holding up those after it.
void CAreaTileObjects::Build(AreasLoadContext& load, C3DMapView& view, size_t& built)
{
    bool allBuilt = true;
    for (AreasLoadContext::RectData& rect : load.rects)
    {
        const MapReader::CObjectId& id = rect.rect->GetId();
        if (HasGeometry(id) || rect.state == kNoMesh)
            continue;
        // Also cleared for a rectangle that gets its mesh further down, so the load is dropped one
        // step later, by a call that finds nothing left to build.
        allBuilt = false;
        // The budget is shared through built: if earlier tiles of the pass made 10 meshes, this
        // one can add 2, and the rest wait with their geometries kept in the load.
        if (!rect.geometries || built >= kBuildsPerPass)
            continue;
        const Library::LONGRECT& area = rect.rect->GetArea();
        // Flat meshes are lifted onto the terrain, so they wait for its cells.
        if (view.GetLod() <= 0 && !C3DTools::IsTerrainLoadedUnder(view.GetHeightmap(), area))
            continue;
        // Taken out of the load only after the checks above, so a rectangle that has to wait keeps
        // its geometries. From here it ends with a mesh or with kNoMesh, and neither is visited
        // again.
        const MapReader::AreaGeometries geometries = std::move(rect.geometries);
        std::unique_ptr<Renderer::CGeometryObject> mesh =
            MakeAreaRectMesh(Library::LONGPOSITION(area.lLeft, area.lBottom), *geometries, view);
        if (!mesh)
        {
            rect.state = kNoMesh;
            continue;
        }
        m_mapObjects.emplace(id, std::move(mesh));
        UpdateSizes();
        ++built;
    }
    // In the tile's order, whatever order they were built in: the map paints a cell's rectangles in it, so that what
    // lies inside another area shows over it.
    m_vecRects.clear();
    // With the tile's order A, B, C and only C and A built, the list is A, C; B takes its place
    // between them once it has a mesh.
    for (const AreasLoadContext::RectData& rect : load.rects)
        if (HasGeometry(rect.rect->GetId()))
            m_vecRects.push_back(rect.rect);
    // Releases the load. With m_vecPending empty, later calls return before Build and m_vecRects
    // stays as it is.
    if (allBuilt)
        m_vecPending.clear();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CAreaTileObjects, Library::CResource)
END_REGISTER_CLASS()
