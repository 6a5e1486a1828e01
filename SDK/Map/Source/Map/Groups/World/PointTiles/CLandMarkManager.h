#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace Map
{
// The one place the landmark layer's tile objects live, shared by the landmark layers of every map view: one object
// per landmark tile, by the tile's id, filed by hand (no loader, no worker pool), aged and evicted by the resource
// framework, and all dropped when maps load or are released. A layer looks its tile object up in every frame and
// keeps no pointer to it across frames; a read's continuation and the landmark textures find it again by the id.
//
//   Map::CLandMarkManager landmarks(mapManager.m_signals, threadPools);   // handed to every map view
//   if (landmarks.FindAndTouch(tile->GetId()) == nullptr)
//       landmarks.AddManual(tile->GetId(), new Map::CLandMarkRectangleObjects, /*bUpdateSizes=*/true);
//
// Engine thread only.
class CLandMarkManager : public CMapResourceManager<MapReader::CObjectId, Library::CResource>
{
    DECLARE_CLASS(Map::CLandMarkManager)

public:
    CLandMarkManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
