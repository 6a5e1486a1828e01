#pragma once

#include "Map/Source/Map/Groups/World/Roads/RoadTileGeometry.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadTileStyle.h"
#include "Map/Source/Map/Objects/PathGeometryObject/CPathGeometryObject.h"

#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"

#include <memory>
#include <vector>

class C3DMapView;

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
class CRoadGroupManager;
class CRoadLabelResources;
class CRoadTileLoading;

// What the road tile objects of a layer reach their world through: the cache they live in, the queue of their
// shared loads, the map reader, the workers that read and the engine thread that takes the results, and the terrain
// height level 0 ribbons are lifted by. Background work holds it weakly, so that work finishing after the layer
// went drops its result.
struct RoadTileServices
{
    CRoadGroupManager& tiles;
    CRoadTileLoading& loading;
    MapReader::ISDKMapReader& reader;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
    CPathGeometryObject::TerrainHeight terrainHeight;
};

// The road layer as its tile objects see it on each frame.
class IRoadTileLayer
{
public:
    virtual const std::shared_ptr<RoadTileServices>& GetRoadTileServices() const = 0;
    // The element types read at the layer's level of detail, ascending.
    virtual const std::vector<MapReader::TElementType::EType>& GetElementsToRead() const = 0;
    // The drawn width of every road type at the current zoom, for the ribbons split from now on.
    virtual std::shared_ptr<const RoadGeometrySettings> GetRoadTypesWidths() const = 0;
    // The skin's settings of each road type; null while the skin has none.
    virtual const CRoadTileStyle::Settings* GetRoadsSettings() const = 0;
    virtual C3DMapView& GetMapView() const = 0;
    // What the street-name and shield views of the layer's map view read.
    virtual CRoadLabelResources& GetLabelResources() = 0;
    // The map's rules for road-number shields, for the names split from now on.
    virtual CRoadSignSettings::Ptr GetRoadSignSettings() const = 0;
    // The frame's count of tile geometries uploaded: 0 opens the frame's value, 1 counts one.
    virtual void AddToUploadStatistic(float value) = 0;

protected:
    ~IRoadTileLayer() = default;
};
}  // namespace Map
