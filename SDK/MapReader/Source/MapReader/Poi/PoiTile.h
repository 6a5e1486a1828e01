#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"

namespace MapReader
{
// A tile of a map's POI tree file in the current format: a leaf of one of the file's kd-trees. Its data lies at
// its offset (PoiTileRecords.h); every GetData reads it anew. entryPointAsMainPosition is the POI chunk header's
// feature bit 1: whether a record's stored point is the entry point rather than the position.
//
//   MapReader::CPoiTile tile(providerId, iso, leafRect, leafOffset, /*entryPointAsMainPosition=*/false);
//   tile.GetData({MapReader::EPoiType::Museum}).Then([](auto pois) { ... }, Library::InlineExecutor());
class CPoiTile final : public IPoiTile
{
public:
    CPoiTile(MapServicesPtr services, short providerId, const Library::CIso& iso, const Library::LONGRECT& area,
             int offset, bool entryPointAsMainPosition);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // The records of the categories that pass the filter, block by block in category table order. Fails with
    // MapReader::no_map or no_file_handle without the map or its file, Library::CFile::read_error when a read
    // fails or a part of the tile lies outside the file, and std::invalid_argument "POI category count bad value"
    // or "RangeLoop: unaligned buffer size" for a table or block that is not whole. A block whose length is not
    // positive, or lies beyond the file, is logged and left out.
    Library::CFuture<Root::Enumerator<IPoi::Ptr>> GetData(const std::vector<EPoiType>& categories) override;
    // The names through the tile's multilingual table: PoiReader::GetPoiNames.
    Library::CFuture<Root::Enumerator<IName::Ptr>> GetNameData(Root::Enumerator<IPoi::Ptr>& pois) override;

    bool GetEntryPointAsMainPosition() const { return m_bEntryPointAsMainPosition; }
    // Where the tile's data starts in the POI tree file.
    int GetOffset() const { return m_nOffset; }

private:
    MapServicesPtr m_pServices;
    Library::CIso m_iso;
    Library::LONGRECT m_area;
    int m_nOffset;
    short m_nProviderId;
    bool m_bEntryPointAsMainPosition;
    CObjectId m_id;
};
}  // namespace MapReader
