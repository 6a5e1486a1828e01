#pragma once

#include "Map/Source/Map/Groups/World/PointTiles/PoiRectKey.h"
#include "Map/Source/Map/Groups/World/Pois/CPoiView.h"
#include "Map/Source/Map/Groups/World/Pois/PoiData.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/PoiTypes.h"
#include "Renderer/Source/Resources/CResource.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
class CPoiRectangleManager;
class CPoisGroup;

// One load of one set of POI types for one tile data: first its POIs (m_nNameStart below zero), then their names.
// Shared by the tile data's pending list, the request task and the continuations; the tile data holds it only
// weakly while it runs.
struct PoiLoadContext
{
    PoiRectKey m_key;  // finds the tile data again
    std::shared_ptr<MapReader::IPoiTile> m_pTile;
    std::vector<MapReader::EPoiType> m_vecTypes;     // sorted ascending
    Root::Enumerator<MapReader::IPoi::Ptr> m_pPois;  // kept for the name pass; empty until the POIs are merged
    int32_t m_nNameStart = -1;                       // the first record this load appended
    bool m_bValid = true;                            // false once the tile data that started it is gone
};

// Where the requests of POI tiles run (workers), where their results are merged (the engine thread) and the cache in
// which a continuation finds its tile data again by its key.
struct PoiLoading
{
    CPoiRectangleManager& rects;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
};

// The data of one POI tile at one level of detail, kept in the POI rectangle cache and shared by every map view:
// the tile's POIs of every type a layer asked for so far, read on the workers only for the types never asked for
// before, first the records and then, in a second pass, their names; and per map view one label view per record.
// Records are only appended. A failed POI read forgets its types so that they are asked for again; a failed name
// read is repeated; after three failed reads the tile counts as read with what it holds.
//
//   data.LoadMissing(key, tile, visibleTypes, loading);
//   group.m_DataState.AddResource(!data.HasDataReady());
//   for (Map::CPoiView& view : data.GetPoiViews(group)) ...
//
// Engine thread only; only the request task runs on a worker.
class CPoiRectangleData : public Library::CResource, public AsyncReadState<CPoiRectangleData, PoiLoadContext>
{
public:
    CPoiRectangleData() = default;
    ~CPoiRectangleData() override;

    // Requests the types of the list (sorted ascending, no repeats) never requested before and starts every load
    // that waits; a list as long as the types requested so far is taken to be the same list.
    void LoadMissing(const PoiRectKey& key, const std::shared_ptr<MapReader::IPoiTile>& tile,
                     const std::vector<MapReader::EPoiType>& types, const PoiLoading& loading);
    // The views of the group's map view, first completed for the records that have none yet.
    std::vector<CPoiView>& GetPoiViews(CPoisGroup& group);

    // The types of the list (sorted ascending) not yet requested.
    std::vector<MapReader::EPoiType> GetNewPoiTypes(const std::vector<MapReader::EPoiType>& types) const;
    void AppendTypes(const std::vector<MapReader::EPoiType>& types);
    void RemoveTypes(const std::vector<MapReader::EPoiType>& types);
    // Appends one record per POI and returns the index of the first.
    int32_t UpdateData(Root::Enumerator<MapReader::IPoi::Ptr>& pois);
    // Names the records from the start index on, one name each in order.
    void UpdateNames(Root::Enumerator<MapReader::IName::Ptr>& names, int32_t start);

    int32_t GetSize(EMemTarget target) const override;

    const std::vector<PoiData>& GetPois() const { return m_vecPois; }
    const std::vector<MapReader::EPoiType>& GetTypes() const { return m_vecTypes; }

private:
    static void Request(const std::vector<std::shared_ptr<PoiLoadContext>>& loads, const PoiLoading& loading);
    static void RequestPois(const std::shared_ptr<PoiLoadContext>& load, const PoiLoading& loading);
    static void RequestNames(const std::shared_ptr<PoiLoadContext>& load, const PoiLoading& loading);

    std::vector<PoiData> m_vecPois;
    std::vector<MapReader::EPoiType> m_vecTypes;
    std::unordered_map<int, std::vector<CPoiView>> m_mapViews;  // by map view id; view i stands for record i
};
}  // namespace Map
