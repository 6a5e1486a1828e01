#pragma once

#include "Map/Source/Map/Groups/World/City/AddressPointData.h"
#include "Map/Source/Map/Groups/World/City/CAddressPointCollection.h"
#include "Map/Source/Map/Utils/Tiles/AsyncReadState.h"

#include "MapReader/Source/MapReader/MapObjects/AddressPointTile.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Root/Source/Containers/IEnumerator.h"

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
class CAddressPointGroup;
class CAddressPointRectangleManager;

// One read of an address-point tile: first its points, then their numbers. Shared by the tasks, the continuations
// and the tile data's pending list; the tile data holds it only weakly while it runs.
struct AddressPointLoadContext
{
    std::shared_ptr<MapReader::IAddressPointTile> m_pTile;
    MapReader::IAddressPointTile::Enumerator m_pPoints;  // empty until the points are read
    bool m_bValid = true;                                // false once the tile data that started it is gone
};

// Where the reads of address-point tiles run (workers), where their continuations run (the engine thread) and the
// cache in which a continuation finds its tile data again by the tile's id.
struct AddressPointLoading
{
    CAddressPointRectangleManager& rects;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
};

// The house numbers of one address-point tile, kept in the house-number rectangle cache under the tile's id and
// shared by every map view: read once in the background, first the points and then their numbers, one record per
// house number in read order, and per map view one label view per record, built the first time that view asks
// after the records exist. A failed read is made anew by the next frame that visits the tile, at most three reads in
// all, the first failure logged; after the last the tile counts as read, with no house numbers.
//
//   data.LoadData(tile, loading);
//   group.m_DataState.AddResource(!data.HasDataReady());
//   for (Map::CAddressPointCollection& label : data.GetAddressPoints(group)) ...
//
// Engine thread only; only the reads run on the workers.
class CAddressPointRectangleData : public AsyncReadState<CAddressPointRectangleData, AddressPointLoadContext>,
                                   public Library::CResource
{
public:
    CAddressPointRectangleData() = default;
    ~CAddressPointRectangleData() override;

    // Starts the tile's read, or the read of the numbers once its points have arrived; nothing once loaded.
    void LoadData(const std::shared_ptr<MapReader::IAddressPointTile>& tile, const AddressPointLoading& loading);
    // The label views of the layer's map view, built when there are none yet.
    std::vector<CAddressPointCollection>& GetAddressPoints(CAddressPointGroup& group);
    // Appends one record per point with the number of the same place in names; a point without one ends the list.
    void UpdateData(MapReader::IAddressPointTile::Enumerator& points, Root::Enumerator<MapReader::IName::Ptr>& names);

    int32_t GetSize(EMemTarget target) const override;

    const std::vector<AddressPointData>& GetRecords() const { return m_vecAddressPoints; }

private:
    static void ReadPoints(const std::shared_ptr<AddressPointLoadContext>& load, const AddressPointLoading& loading);
    static void ReadNames(const std::shared_ptr<AddressPointLoadContext>& load, const AddressPointLoading& loading);

    std::vector<AddressPointData> m_vecAddressPoints;
    std::map<int, std::vector<CAddressPointCollection>> m_mapViews;  // by map view id; view i stands for record i
};
}  // namespace Map
