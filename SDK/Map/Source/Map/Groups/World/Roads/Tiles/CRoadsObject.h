#pragma once

#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLabels.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileLoadState.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileStyle.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/IRoadTileLayer.h"
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "Library/Source/Async/IExecutor.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Map
{
// The road tile object: the ribbons of one road cell at one level of detail, one path type per road type. Each frame
// the road layer advances it: LoadGeometry reads the map's road tiles of the cell in the background and hands each
// road tile, once, to every cell it covers as a shared load (making the missing neighbours in the cache); the loads
// deliver ribbon geometry into its load state, UpdateGeometry uploads it, and the type hooks draw it in the style of
// the layer's settings at the camera of SetCurrentSettings. Its buffers hold the pieces in the order of their map road
// tiles' ids, whatever order the workers deliver them in, so that overlapping ribbons draw the same every time. The
// loads' street names and shields merge into its labels, whose views each map view asks for per road type; once
// complete, its street names are joined into their lines on the workers, and the lines come back on a later step.
//
//   object.SetApproxDistance(distance);
//   object.LoadGeometry(layer);
//   if (uploaded <= kUploadBudget) uploaded += object.UpdateGeometry(layer);
//   if (object.HasAnyGeometry()) object.SetCurrentSettings(layer);    // then its draw call and labels
//   for (Map::CStreetNameView& view : object.GetStreetNameViews(layer, type)) view.Update(...);
//
// Engine thread only; background reads carry the cell's key and find the object again through the cache.
class CRoadsObject : public CPathGeometryObject
{
    DECLARE_CLASS(Map::CRoadsObject)

public:
    // Read state: nothing asked, read under way, road tiles read.
    enum class EReadState
    {
        NotRead,
        Reading,
        Read
    };

    CRoadsObject(const Library::LONGRECT& rect, const MapReader::Lod& lod, TerrainHeight terrainHeight = {});

    const CTile& GetTile() const { return mLoadState.GetTile(); }
    EReadState GetReadState() const { return mReadState; }
    bool IsEmpty() const { return mEmpty; }
    bool IsComplete() const { return mComplete; }
    // Whether every road tile of the element types wanted (sorted) is in: complete, empty, or read with only road
    // tiles of other types left over, which a lower camera reads.
    bool IsLoadedFor(const std::vector<MapReader::TElementType::EType>& wanted) const;
    // Road tiles passed over because their element type is not read at the layer's level.
    uint64_t GetSkippedRoadTiles() const { return mSkippedRoadTiles; }
    CRoadTileLoadState& GetLoadState() { return mLoadState; }

    // Advances the read and hand-out by one step; returns the load contexts made.
    unsigned LoadGeometry(IRoadTileLayer& layer);
    // Uploads every queued geometry, in road tile order: a piece whose road tile comes before one already written has
    // every piece written again. Returns the bytes of vertices and indices written.
    size_t UpdateGeometry(IRoadTileLayer& layer);

    // The layer's settings and the skin's default masks, and the camera the frame's draw reads.
    void SetCurrentSettings(IRoadTileLayer& layer);
    void SetApproxDistance(float distance) { mStyle.SetApproxDistance(distance); }

    const CRoadTileLabels& GetLabels() const { return mLabels; }
    // The label views of the layer's map view for the type, made on first request; used at once, before the next.
    std::vector<CStreetNameView>& GetStreetNameViews(IRoadTileLayer& layer, CRoadType::EType type);
    std::vector<CRoadSignView>& GetRoadSignViews(IRoadTileLayer& layer, CRoadType::EType type);
    // Whether the type's street names, or its shields, show at the camera of SetCurrentSettings.
    bool IsCollectionTypeVisible(const CRoadSettings& settings) const
    {
        return mStyle.IsCollectionTypeVisible(settings, mCamera);
    }
    bool IsRoadSignTypeVisible(const CRoadSettings& settings) const
    {
        return mStyle.IsRoadSignTypeVisible(settings, mCamera);
    }
    // With the label records and views in main memory.
    int32_t GetSize(EMemTarget target) const override;

protected:
    bool IsTypeVisible(size_t pathType) override;
    bool FillPathInstanceData(CPathInstance& instance, size_t pathType) override;
    bool FillMultiPathInstanceData(CMultiPathInstance& instance, const std::vector<size_t>& pathTypes) override;
    bool ContinueMultiPath(const std::vector<size_t>& pathTypes, size_t nextType) override;

private:
    void StartRead(const std::shared_ptr<RoadTileServices>& services);
    // The map's road tiles, as the read continuation files them on the engine thread.
    void TakeRoadTiles(std::vector<std::shared_ptr<MapReader::IRoadTile>> roadTiles);
    // After a failed read (a level file missing, a damaged index): said once, with the reason, and the tile stays
    // empty while it is cached, so that it is not read and logged again every frame.
    void ReadFailed(const std::exception_ptr& failure);
    unsigned HandOutRoadTiles(IRoadTileLayer& layer);
    // The names the loads delivered since the last step into the labels, in road tile order.
    void MergeQueuedNames();
    // Files the context with the cell's object (made when missing) unless that object has the road tile already.
    void AssignTo(const CTile& cell, const std::shared_ptr<RoadLoadContext>& context, RoadTileServices& services);
    void CompleteWhenDone(const std::shared_ptr<RoadTileServices>& services);
    // Joins the street names into their lines on the workers; the object takes them back if it still lives.
    void BuildStreetLines(const std::shared_ptr<RoadTileServices>& services);
    size_t WriteGeometry(const RoadTile3DGeometry& geometry);
    // The kept pieces go, freed on the workers: a dense tile keeps thousands of buffers.
    void DropPieces(Library::IExecutor& workers);

    CRoadTileLoadState mLoadState;
    CRoadTileStyle mStyle;
    CRoadTileLabels mLabels;
    RoadStyleCamera mCamera;
    EReadState mReadState = EReadState::NotRead;
    bool mEmpty = false;
    bool mComplete = false;
    uint64_t mSkippedRoadTiles = 0;
    std::vector<std::shared_ptr<MapReader::IRoadTile>> mRoadTiles;
    std::set<MapReader::CObjectId> mAssignedRoadTileIds;
    // The pieces written so far, by road tile, kept for a rewrite until the object completes.
    std::map<MapReader::CObjectId, RoadTile3DGeometry> mPieces;
    // Expires with the object, so that street lines built after it are dropped.
    std::shared_ptr<CRoadsObject*> mSelf = std::make_shared<CRoadsObject*>(this);
};
}  // namespace Map
