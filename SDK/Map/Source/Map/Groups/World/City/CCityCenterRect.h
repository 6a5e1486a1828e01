#pragma once

#include "Map/Source/Map/Groups/World/City/CCityCenterView.h"
#include "Map/Source/Map/Groups/World/City/CityCenterTypeSettings.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"
#include "Renderer/Source/Resources/CResource.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
class CCityCenterRectManager;
class CCollectionsGroup;

// The one read of a city-centre tile: shared by its task and continuations, and by the tile data once its result
// arrived; the tile data holds it only weakly while it runs.
struct CityCenterLoadContext
{
    std::shared_ptr<MapReader::ICityCenterTile> m_pTile;
    MapReader::ICityCenterTile::Enumerator m_pCityCenters;  // empty until the result arrives
    bool m_bValid = true;                                   // false once the tile data that started it is gone
};

// Where the reads of city-centre tiles run (workers), where their continuations run (the engine thread) and the
// cache in which a continuation finds its tile data again by the tile's id.
struct CityCenterLoading
{
    CCityCenterRectManager& rects;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
};

// The data of one city-centre tile, kept in the city rectangle cache under the tile's id and shared by every map
// view: the tile's city centres, read once in the background and turned into records on the engine thread (at most
// three tiles a frame), and per map view one label view per record, built the first time that view asks after the
// records exist. A label is queued while the camera is lower than its type's ground distance and its place lies in
// the visible area scaled by two. A failed read is read again by the next frame that visits the tile, at most three
// reads in all, the first failure logged; after the last the tile counts as read, without labels.
//
//   data.ProcessCityCenters(tile, merged, loading);
//   data.VisibleViews(collections, typeSettings, area);
//   group.m_DataState.AddResource(!data.HasDataReady());
//
// Engine thread only; only the read itself runs on a worker.
class CCityCenterRect : public Library::CResource, public AsyncReadState<CCityCenterRect, CityCenterLoadContext>
{
public:
    static constexpr size_t kMergesPerFrame = 3;

    struct PerView
    {
        std::vector<CCityCenterView> m_vecViews;  // view i stands for record i
    };

    CCityCenterRect() = default;
    ~CCityCenterRect() override;

    // Starts the tile's one read, or merges its arrived result while fewer than three were merged this frame
    // (merged counts them across the frame's tiles).
    void ProcessCityCenters(std::shared_ptr<MapReader::ICityCenterTile> tile, size_t& merged,
                            const CityCenterLoading& loading);
    // Queues the labels of this tile that the collection group's map view shows from its camera height.
    void VisibleViews(CCollectionsGroup& collections, const std::vector<CityCenterTypeSettings>& settings,
                      const Library::LONGRECT& area);

    int32_t GetSize(EMemTarget target) const override;

    const std::vector<CCityCenterData>& GetCityCenters() const { return m_vecCityCenters; }

private:
    static void Read(const std::shared_ptr<CityCenterLoadContext>& load, const CityCenterLoading& loading);
    void Merge(CityCenterLoadContext& load);

    std::vector<CCityCenterData> m_vecCityCenters;
    std::map<int, PerView> m_Views;  // by map view id
};
}  // namespace Map
