/*
 * Carries one road cell from its background read to uploaded ribbons and labels. LoadGeometry
 * steps through the read state and hands road tiles to the cells they cover; the loads file their
 * results in mLoadState, from which UpdateGeometry takes ribbons and MergeQueuedNames takes names.
 * Completion waits until the load state is drained and no road tile is left, then frees what only
 * a rewrite needed. Background work never holds a plain pointer to the object: reads find it again
 * by cell key, street lines through mSelf. The style hooks at the end read the camera stored by
 * SetCurrentSettings, which must therefore run before the draw.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadsObject.h"

#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoading.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Geo/CGrid.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstddef>

namespace Map
{
namespace
{
// Above every element type, so that the read returns road tiles of all of them (roads, ferries, railways).
constexpr auto kEveryElementType = MapReader::TElementType::None;

CRoadsObject* LiveObject(RoadTileServices& services, const CTile& tile)
{
    // The cast gives null both for a cell that is not cached and for an object of another class,
    // so callers have a single case to test. The lookup also renews the object's time stamp.
    return dynamic_cast<CRoadsObject*>(services.tiles.FindAndTouch(tile));
}

PathTypeGeometry Spans(const RoadTile3DGeometry::TRoadTypeGeometry& geometry)
{
    // The braces fill PathTypeGeometry by position, so the order of these arrays must follow its
    // declaration.
    return {geometry.vertices, geometry.textureCoordinates, geometry.offsets, geometry.indices,
            geometry.directions, geometry.pathValues, geometry.parts};
}
}  // namespace

// The path type count is RtRailway + 1 so that a road type's value can serve directly as its path
// type index. Tiles of every level but 0 use the compact layout.
CRoadsObject::CRoadsObject(const Library::LONGRECT& rect, const MapReader::Lod& lod, TerrainHeight terrainHeight)
    : CPathGeometryObject(static_cast<size_t>(CRoadType::RtRailway) + 1, /*compactLayout=*/lod.GetValue() != 0,
                          std::move(terrainHeight)),
      mLoadState(CTile(rect, lod)),
      mStyle(lod)
{
    // The insides drawn again over every border, when the layer gives the second pass its settings.
    m_RenderPasses.m_dwRenderPasses |= Renderer::CRenderPasses::RpSecondImmediate;
}

unsigned CRoadsObject::LoadGeometry(IRoadTileLayer& layer)
{
    // A finished or empty object leaves here, which also makes sure that completion and the street
    // line job happen only once.
    if (mComplete || mEmpty)
        return 0;
    switch (mReadState)
    {
    case EReadState::Reading:
        return 0;
    case EReadState::NotRead:
        // The step that starts the read hands out nothing; the road tiles are picked up by a later
        // call, after the continuation has set the state to Read.
        StartRead(layer.GetRoadTileServices());
        return 0;
    case EReadState::Read:
        break;
    }
    // Names are merged before the hand-out because CompleteWhenDone refuses to complete while
    // names are queued; in this order the same step can do both.
    MergeQueuedNames();
    return HandOutRoadTiles(layer);
}

void CRoadsObject::MergeQueuedNames()
{
    if (!mLoadState.HasQueuedNames())
        return;
    for (RoadNamesTile& names : mLoadState.TakeNames())
    {
        mLabels.MergeStreetNames(std::move(names.streetNames));
        mLabels.MergeRoadSigns(std::move(names.roadSigns));
    }
    // GetSize counts the label records, so the reported size has to be renewed after a merge.
    UpdateSizes();
}

void CRoadsObject::StartRead(const std::shared_ptr<RoadTileServices>& services)
{
    // Set before the job is queued, so that the next frame's step sees Reading and does not start
    // a second read.
    mReadState = EReadState::Reading;
    const CTile key = GetTile();
    // The jobs carry a weak pointer and the cell key instead of this, because the object may be
    // evicted, or the services may go, while the read runs.
    const std::weak_ptr<RoadTileServices> world = services;
    // On the engine thread: after a failed read the object, if still cached, stays empty; after a refused start it
    // reads again on its next step.
    const auto forget = [world, key](std::exception_ptr failure) {
        if (const std::shared_ptr<RoadTileServices> live = world.lock())
            if (CRoadsObject* object = LiveObject(*live, key))
                object->ReadFailed(failure);
    };
    const auto retry = [world, key](std::exception_ptr) {
        if (const std::shared_ptr<RoadTileServices> live = world.lock())
            if (CRoadsObject* object = LiveObject(*live, key))
                object->mReadState = EReadState::NotRead;
    };
    Library::Async("ReadRoadTiles", services->workers,
                   [world, key, forget, &reader = services->reader, &engine = services->engine] {
                       Library::CFuture<MapReader::ISDKMapReader::RoadTiles> read;
                       try
                       {
                           // GetRoads may throw before it returns a future. The catch sends that
                           // to forget, like a failure of the future itself; the outer failure
                           // handler would instead reset the state and have the tile read again on
                           // its next step.
                           read = reader.GetRoads(key.GetRect(), key.GetLod(), kEveryElementType);
                       }
                       catch (...)
                       {
                           Library::Async("RoadTilesNotRead", engine,
                                          [forget, failure = std::current_exception()] { forget(failure); });
                           return;
                       }
                       read.Then(
                               "TakeRoadTiles",
                               [world, key](Library::CFuture<MapReader::ISDKMapReader::RoadTiles> done) {
                                   // The lock is held in a local for the whole continuation, so
                                   // the cache cannot go away while the object found in it is
                                   // being filled.
                                   const std::shared_ptr<RoadTileServices> live = world.lock();
                                   CRoadsObject* object = live != nullptr ? LiveObject(*live, key) : nullptr;
                                   // Evicted while the read ran: the result is dropped.
                                   if (object == nullptr)
                                       return;
                                   auto enumerator = done.GetValue();
                                   std::vector<std::shared_ptr<MapReader::IRoadTile>> roadTiles;
                                   // The enumerator signals its end with a null tile.
                                   while (std::shared_ptr<MapReader::IRoadTile> tile = enumerator->GetNext())
                                       roadTiles.push_back(std::move(tile));
                                   object->TakeRoadTiles(std::move(roadTiles));
                               },
                               engine)
                           .OnFailure("RoadTilesNotRead", forget, engine);
                   })
        .OnFailure("RoadTilesNotStarted", retry, services->engine);
}

void CRoadsObject::ReadFailed(const std::exception_ptr& failure)
{
    MORVA_LOG(Error) << "Roads of " << GetTile().GetRect() << " not read (" << Library::ErrorText(failure)
                     << "); drawn without them";
    // Read together with mEmpty ends the work: LoadGeometry returns at once and IsLoadedFor
    // answers true, so nobody waits for this tile.
    mReadState = EReadState::Read;
    mEmpty = true;
}

void CRoadsObject::TakeRoadTiles(std::vector<std::shared_ptr<MapReader::IRoadTile>> roadTiles)
{
    mRoadTiles = std::move(roadTiles);
    mReadState = EReadState::Read;
    // A cell without road tiles counts as finished through mEmpty and never becomes complete.
    mEmpty = mRoadTiles.empty();
}

unsigned CRoadsObject::HandOutRoadTiles(IRoadTileLayer& layer)
{
    // This list has to be sorted, as the binary search below relies on it.
    const std::vector<MapReader::TElementType::EType>& wanted = layer.GetElementsToRead();
    layer.AddToUploadStatistic(0.0f);
    RoadTileServices& services = *layer.GetRoadTileServices();
    // The width serves as both sides of the grid step, so cells are taken to be square.
    const int32_t side = GetTile().GetRect().lRight - GetTile().GetRect().lLeft;
    unsigned count = 0;
    bool allTaken = true;
    // By position: a hand-out may take a later copy of the same road tile out of this list.
    size_t next = 0;
    // The position advances only past a tile that is kept, since an erase moves the following tile
    // into the same place. With A, B, C and B not wanted: A is erased, B at 0 is skipped, C at 1
    // is erased, and B stays for a later step.
    while (next < mRoadTiles.size())
    {
        if (!std::binary_search(wanted.begin(), wanted.end(), mRoadTiles[next]->GetType()))
        {
            // Not read at this level: kept until the layer reads its type.
            ++mSkippedRoadTiles;
            allTaken = false;
            ++next;
            continue;
        }
        const std::shared_ptr<MapReader::IRoadTile> roadTile = std::move(mRoadTiles[next]);
        // The emptied slot must go before AssignTo runs: it searches the target's list, which can
        // be this one, and dereferences every entry, so a null left here would be fatal.
        mRoadTiles.erase(mRoadTiles.begin() + static_cast<std::ptrdiff_t>(next));
        // A neighbour handed it out already.
        if (mAssignedRoadTileIds.count(roadTile->GetId()) != 0)
            continue;
        auto context = std::make_shared<RoadLoadContext>();
        context->mRoadTile = roadTile;
        context->mGeometrySettings = layer.GetRoadTypesWidths();
        context->mRoadSignSettings = layer.GetRoadSignSettings();
        // All covered cells share one context, so a road tile spanning 2 × 2 cells is read once
        // and split for up to four targets. This object's own cell gets its share through the same
        // call.
        Library::CGrid::ForEachCell(roadTile->GetArea(), side, side, [&](const Library::LONGRECT& cell) {
            AssignTo(CTile(cell, GetTile().GetLod()), context, services);
            return true;
        });
        // Queued only after the walk, because the pointer is moved away here while the walk still
        // files it with the targets.
        services.loading.Queue(std::move(context));
        ++count;
    }
    // Later steps come through here with an empty list, for which the loop does nothing and
    // allTaken stays true; that is how completion is tried again until the loads have delivered.
    if (allTaken)
        CompleteWhenDone(layer.GetRoadTileServices());
    return count;
}

void CRoadsObject::AssignTo(const CTile& cell, const std::shared_ptr<RoadLoadContext>& context,
                            RoadTileServices& services)
{
    CRoadsObject* target = LiveObject(services, cell);
    if (target == nullptr)
    {
        // The new object enters the cache at once, so that the next road tile covering this cell
        // finds it instead of making another. It starts as NotRead and does its own read when the
        // layer advances it.
        target = new CRoadsObject(cell.GetRect(), cell.GetLod(), services.terrainHeight);
        services.tiles.AddManual(cell, target, /*bUpdateSizes=*/false);
    }
    const MapReader::CObjectId& id = context->mRoadTile->GetId();
    // The insert tests and records in one go. The id also covers a target whose read is still
    // under way: its list is empty now, and when the road tile arrives there, HandOutRoadTiles
    // drops it by this id.
    if (!target->mAssignedRoadTileIds.insert(id).second)
        return;
    // The target never reads or hands out this road tile again.
    const auto same = std::find_if(target->mRoadTiles.begin(), target->mRoadTiles.end(),
                                   [&id](const auto& tile) { return tile->GetId() == id; });
    if (same != target->mRoadTiles.end())
        target->mRoadTiles.erase(same);
    // mWanted and mTiles grow together, so a cell has the same position in both. Pushing to one
    // alone would shift every later target.
    context->mWanted.push_back(true);
    context->mTiles.push_back(cell);
    target->mLoadState.Await(context);
}

bool CRoadsObject::IsLoadedFor(const std::vector<MapReader::TElementType::EType>& wanted) const
{
    if (mComplete || mEmpty)
        return true;
    // Geometry or names that are delivered but still queued count as not loaded, since neither the
    // buffers nor the labels have them yet.
    if (mReadState != EReadState::Read || mLoadState.IsAwaiting() || mLoadState.HasQueuedGeometry() ||
        mLoadState.HasQueuedNames())
        return false;
    return std::none_of(mRoadTiles.begin(), mRoadTiles.end(), [&wanted](const auto& tile)
                        { return std::binary_search(wanted.begin(), wanted.end(), tile->GetType()); });
}

void CRoadsObject::CompleteWhenDone(const std::shared_ptr<RoadTileServices>& services)
{
    if (mLoadState.IsAwaiting() || mLoadState.HasQueuedGeometry() || mLoadState.HasQueuedNames() || !mRoadTiles.empty())
        return;
    // Past this point nothing new is handed out, so the pieces kept for a rewrite and the local
    // copy of the geometry can go. Sizes are renewed after both are released, and the street lines
    // come last, built from the finished set of names.
    mComplete = true;
    DropPieces(services->workers);
    DiscardLocalGeometry();
    UpdateSizes();
    BuildStreetLines(services);
}

void CRoadsObject::BuildStreetLines(const std::shared_ptr<RoadTileServices>& services)
{
    if (mLabels.GetStreetNames().empty())
        return;
    // No names merge in once complete, so the copies are the records the lines come back to.
    Library::Async("BuildStreetLines", services->workers,
                   [records = mLabels.GetStreetNames()]() mutable
                   { return CRoadTileLabels::BuildStreetLines(std::move(records)); })
        .Then(
            "TakeStreetLines",
            [self = std::weak_ptr<CRoadsObject*>(mSelf)](Library::CFuture<CRoadTileLabels::StreetLinesOfRecords> built)
            {
                // The lines belong to the records of this very object, so it is reached through
                // mSelf and not by cell key, which could find a newer object made for the same
                // cell.
                if (const std::shared_ptr<CRoadsObject*> object = self.lock())
                    (*object)->mLabels.AdoptStreetLines(built.GetValue());
            },
            services->engine);
}

std::vector<CStreetNameView>& CRoadsObject::GetStreetNameViews(IRoadTileLayer& layer, CRoadType::EType type)
{
    std::vector<CStreetNameView>& views =
        mLabels.GetStreetNameViews(layer.GetMapView().GetViewId(), layer.GetLabelResources(), type);
    // A first request creates views, which count towards GetSize.
    UpdateSizes();
    return views;
}

std::vector<CRoadSignView>& CRoadsObject::GetRoadSignViews(IRoadTileLayer& layer, CRoadType::EType type)
{
    std::vector<CRoadSignView>& views =
        mLabels.GetRoadSignViews(layer.GetMapView().GetViewId(), layer.GetLabelResources(), type);
    UpdateSizes();
    return views;
}

int32_t CRoadsObject::GetSize(EMemTarget target) const
{
    const int32_t base = CPathGeometryObject::GetSize(target);
    // Labels live in main memory only, so other targets report the base size unchanged.
    return target == MtMem ? base + static_cast<int32_t>(mLabels.GetSize()) : base;
}

size_t CRoadsObject::UpdateGeometry(IRoadTileLayer& layer)
{
    if (!mLoadState.HasQueuedGeometry())
        return 0;
    const bool anyWritten = !mPieces.empty();
    // Taken before the loop, because the inserts below may change which piece is last.
    const MapReader::CObjectId lastWritten = anyWritten ? mPieces.rbegin()->first : MapReader::CObjectId();
    bool rewrite = false;
    for (CRoadTileLoadState::Piece& piece : mLoadState.TakeGeometry())
    {
        layer.AddToUploadStatistic(1.0f);
        // With 3 and 7 written, a new 9 is simply appended, while a new 5 sorts before 7 and
        // forces 3, 5 and 7 to be written again. The id is compared here, before the next line
        // moves it away.
        rewrite = rewrite || (anyWritten && piece.roadTile < lastWritten);
        // A second piece for a road tile already kept is ignored; the first one stays.
        mPieces.try_emplace(std::move(piece.roadTile), std::move(piece.geometry));
    }
    if (rewrite)
        ClearGeometry();
    // An append starts just after the last written piece; a rewrite or a first write starts at the
    // beginning of the map.
    const auto first = rewrite || !anyWritten ? mPieces.begin() : mPieces.upper_bound(lastWritten);
    // The buffer grows once for the pieces about to be written (every piece kept, on a rewrite), not piece by piece
    // and type by type: each growth moves its whole server copy.
    size_t vertices = 0;
    size_t indices = 0;
    for (auto next = first; next != mPieces.end(); ++next)
        for (const auto& [type, typeGeometry] : next->second.types)
        {
            vertices += typeGeometry.vertices.size();
            indices += typeGeometry.indices.size();
        }
    ReserveGeometry(vertices, indices);
    size_t total = 0;
    for (auto next = first; next != mPieces.end(); ++next)
        total += WriteGeometry(next->second);
    // Nothing is kept for a rewrite once complete: a late piece goes last.
    if (mComplete)
        DropPieces(layer.GetRoadTileServices()->workers);
    if (total == 0)
        return 0;
    // The local copy is kept, since later pieces are appended to it; CompleteWhenDone discards it.
    CommitChangedGeometry(/*discardAfterUpload=*/false);
    UpdateSizes();
    return total;
}

void CRoadsObject::DropPieces(Library::IExecutor& workers)
{
    if (mPieces.empty())
        return;
    Library::Async("FreeRoadPieces", workers, [pieces = std::move(mPieces)]() mutable { pieces.clear(); });
    // A moved-from map is valid but its content is unspecified. Clearing it makes it surely empty,
    // which UpdateGeometry relies on when it asks whether anything was written.
    mPieces.clear();
}

size_t CRoadsObject::WriteGeometry(const RoadTile3DGeometry& geometry)
{
    const Library::LONGRECT& rect = GetTile().GetRect();
    // Every piece is written against the same corner of the cell, so ribbons from different road
    // tiles line up in one buffer.
    const Library::LONGPOSITION origin(rect.lLeft, rect.lBottom);
    size_t total = 0;
    for (const auto& [type, typeGeometry] : geometry.types)
        total += UpdateVertexBuffer(static_cast<size_t>(type), origin, Spans(typeGeometry));
    return total;
}

void CRoadsObject::SetCurrentSettings(IRoadTileLayer& layer)
{
    C3DMapView& view = layer.GetMapView();
    mStyle.SetCurrentSettings(layer.GetRoadsSettings(), view.GetSkinManager());
    // The camera is copied, so all type hooks of the frame judge by the same values even if the
    // view moves in between.
    mCamera = RoadStyleCameraOf(view);
}

bool CRoadsObject::IsTypeVisible(size_t pathType)
{
    return mStyle.IsTypeVisible(pathType, mCamera);
}

bool CRoadsObject::FillPathInstanceData(CPathInstance& instance, size_t pathType)
{
    return mStyle.FillPathInstanceData(instance, pathType, mCamera);
}

bool CRoadsObject::FillMultiPathInstanceData(CMultiPathInstance& instance, const std::vector<size_t>& pathTypes)
{
    mStyle.FillMultiPathInstanceData(instance, pathTypes, mCamera);
    // Always true: a type without settings still gets an entry, the default instance, so the group
    // as a whole can be drawn.
    return true;
}

bool CRoadsObject::ContinueMultiPath(const std::vector<size_t>& pathTypes, size_t nextType)
{
    return mStyle.ContinueMultiPath(pathTypes, nextType);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CRoadsObject, Map::CPathGeometryObject)
END_REGISTER_CLASS()
