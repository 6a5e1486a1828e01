#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"

#include <utility>
#include <vector>

namespace MapReader::Deprecated
{
// A node of a quad tree of the older POI format, handed out as a tile: its rectangle, the root cell of its tree,
// its node word as stored and its block references. The POIs are read anew from the map's POI tree file on every
// GetData; they are older-format CPois, whose names come from the POI name file.
//
// Block reference: -1 none; bit 31 clear: the block at bits 0-28; else indirect: the word at (bits 0-28) + 4 is
// the block's position. A block: u16 n, n u16 entries (skipped), u32 record count, then the 26-byte records:
//   0 u16 category, 2 i32 brand-name offset, 6 i32 name offset, 10 i32 detail offset, 14 i32 x, 18 i32 y,
//   22 i16 dx, 24 i16 dy (the position minus the entry point)
//
//   auto tile = std::make_shared<MapReader::Deprecated::CPoiRectangle>(services, providerId, iso, area, x, y,
//   nodeWord); tile->SetOffsets({blockReference});
class CPoiRectangle final : public IPoiTile
{
public:
    // The id takes the version of the loaded map of iso (0 when it is not loaded).
    CPoiRectangle(MapServicesPtr services, short providerId, const Library::CIso& iso, const Library::LONGRECT& area,
                  int indexX, int indexY, int offset);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    // The records of the blocks, block by block in list order, that pass the filter. Fails with
    // MapReader::no_map or no_file_handle when the map or its POI tree file is missing, and with
    // Library::CFile::read_error when a reference, block or record range does not lie in the file or a read
    // fails or comes short.
    Library::CFuture<Root::Enumerator<IPoi::Ptr>> GetData(const std::vector<EPoiType>& categories) override;
    // Through the map's POI name file; fails as the name readers do.
    Library::CFuture<Root::Enumerator<IName::Ptr>> GetNameData(Root::Enumerator<IPoi::Ptr>& pois) override;

    int GetIndexX() const { return m_nIndexX; }
    int GetIndexY() const { return m_nIndexY; }
    // The node word, as stored, flags included.
    int GetOffset() const { return m_nOffset; }
    const std::vector<int>& GetOffsets() const { return m_offsets; }
    // Set by the tree reader before the tile is handed out.
    void SetOffsets(std::vector<int> offsets) { m_offsets = std::move(offsets); }

private:
    MapServicesPtr m_pServices;
    Library::CIso m_iso;
    Library::LONGRECT m_area;
    int m_nIndexX;
    int m_nIndexY;
    int m_nOffset;
    std::vector<int> m_offsets;
    short m_nProviderId;
    CObjectId m_id;
};
}  // namespace MapReader::Deprecated
