#pragma once

#include "Map/Source/Map/Groups/World/City/AddressPointData.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Utils/Tiles/CVectorPtr.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>

namespace Map
{
class CAddressPointGroup;

// The label view of one house number in one map view: the number centred on its address point, placed with the
// layer's text padding around it or not at all, and faded in and out. It is not pickable, and the entry point is
// not drawn.
//
//   Map::CAddressPointCollection label(layer, Map::CVectorPtr<Map::AddressPointData>(records, i));
//   collections.AddCollectionDraw(&label, label.GetAddressPointPosition(), Map::ECollectionGroup::HouseNumber, 0);
//
// The layer and the record list must outlive the view. Engine thread only.
class CAddressPointCollection : public CCollectionDraw
{
public:
    CAddressPointCollection(CAddressPointGroup& group, CVectorPtr<AddressPointData> data)
        : m_Data(data), m_pGroup(&group)
    {
    }

    void UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw) override;
    void DrawAddressPoint(C3DMapView& view, CCollectionRegion& region);

    const Library::LONGPOSITION& GetAddressPointPosition() const { return m_Data->m_SurfacePosition.GetPosition(); }
    const Library::LONGPOSITION& GetEntryPointPosition() const { return m_Data->m_EntryPoint.GetPosition(); }
    const AddressPointData& GetData() const { return *m_Data; }

    size_t GetSize() const { return sizeof(*this); }

private:
    CVectorPtr<AddressPointData> m_Data;
    CAddressPointGroup* m_pGroup;  // not owned
    CCollectionAlpha m_Alpha;
};
}  // namespace Map
