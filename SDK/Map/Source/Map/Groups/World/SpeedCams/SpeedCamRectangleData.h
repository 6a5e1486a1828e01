#pragma once

#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamData.h"
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamView.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "Library/Source/Geo/LongRect.h"
#include "Renderer/Source/Resources/CResource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Map
{
class CSpeedCamsGroup;
class CSpeedCamRectangleManager;

// The one query of a speed-camera cell, shared by its two continuations.
struct SpeedCamLoadContext
{
    Library::LONGRECT m_Rect;
    bool m_bValid = true;  // false once the cell data that sent it is gone
};

// Whom a cell's query asks (the map reader, which joins every camera source), where its continuations run (the
// engine thread) and the cache in which they find the cell's data again by its key.
struct SpeedCamLoading
{
    MapReader::ISDKMapReader& maps;
    CSpeedCamRectangleManager& rects;
    Library::IExecutor& engine;
};

// The speed cameras of one cell of the speed-camera layer's grid, kept in the speed-camera rectangle cache under the
// cell's key and shared by every map view: asked of the map reader once, one record per camera in the answer's
// order, and per map view one camera view per record, built the first time that view asks after the records exist.
// An empty answer leaves the cell ready with no records; a failed one leaves it unread, and the next frame that
// covers it asks again, until three answers failed: then it is ready with no records. An answer for data since dropped, even when new data took its key, is dropped.
//
//   data.LoadSpeedCams(loading);
//   group.m_DataState.AddResource(!data.HasDataReady());
//   for (Map::SpeedCamView& view : data.GetSpeedCams(group)) ...
//
// Engine thread only; only the map reader's query runs elsewhere.
class SpeedCamRectangleData : public AsyncReadState<SpeedCamRectangleData, SpeedCamLoadContext>,
                              public Library::CResource
{
public:
    explicit SpeedCamRectangleData(const Library::LONGRECT& rect) : m_Rect(rect) {}
    ~SpeedCamRectangleData() override;

    // Sends the cell's query unless it was sent; true while its answer is awaited.
    bool LoadSpeedCams(const SpeedCamLoading& loading);
    // The camera views of the layer's map view, built when there are none yet.
    std::vector<SpeedCamView>& GetSpeedCams(const CSpeedCamsGroup& group);

    int32_t GetSize(EMemTarget target) const override;

    const Library::LONGRECT& GetRect() const { return m_Rect; }
    const std::vector<SpeedCamData>& GetRecords() const { return m_vecSpeedCams; }

private:
    Library::LONGRECT m_Rect;
    std::vector<SpeedCamData> m_vecSpeedCams;
    std::map<int, std::vector<SpeedCamView>> m_Views;  // by map view id; view i stands for record i
};
}  // namespace Map
