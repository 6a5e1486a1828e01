#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"

#include <cstdint>

namespace MapReader
{
struct TPoiRecord;

// A POI of a map's POI tree file. It holds positions, category and file offsets only; name, brand name and detail
// are read from the map, found through the services it was made with, when asked. deprecated marks a POI of the older
// quad-tree format, whose names come from the POI name file.
//
//   MapReader::CPoi poi(services, providerId, position, entryPoint, MapReader::EPoiType::Museum, recordOffset,
//                       tileTableOffset, nameOffset, /*brandNameOffset=*/-1, /*detailOffset=*/0, iso,
//                       /*deprecated=*/false);
//   poi.GetDetail().Then([](auto detail) { ... detail.GetValue().GetAttribute(EPoiAttribute::Phone) ... });
class CPoi final : public IPoi
{
public:
    CPoi(MapServicesPtr services, short providerId, const Library::LONGPOSITION& position,
         const Library::LONGPOSITION& entryPoint, EPoiType category, int offset, int multilangTableOffset,
         int nameOffset, int brandNameOffset, int detailOffset, const Library::CIso& iso, bool deprecated);
    // The map POI of a record at offset (PoiRecord.h), whose names go through the table at multilangTableOffset.
    CPoi(MapServicesPtr services, const TPoiRecord& record, short providerId, int offset, int multilangTableOffset,
         const Library::CIso& iso, bool entryPointAsMainPosition, bool deprecated);

    const Library::LONGPOSITION& GetPosition() const override { return m_position; }
    const Library::LONGPOSITION& GetEntryPoint() const override { return m_entryPoint; }
    EPoiType GetCategory() const override { return m_eCategory; }
    // From the category-to-group table of the map reader settings; Unknown for a category without a group.
    EPoiGroup GetGroup() const override;
    // A name offset of -1 gives the empty name at once. A deprecated POI of a map that is not loaded fails with
    // MapReader::no_map.
    Library::CFuture<IName::Ptr> GetName() const override;
    Library::CFuture<IName::Ptr> GetBrandName() const override;
    // The detail record (PoiDetailReader.h); a detail offset of 0 or -1 gives the empty detail at once.
    Library::CFuture<CPoiDetail> GetDetail() const override;
    const CObjectId& GetId() const override { return m_id; }
    const Library::CIso& GetMapIso() const override { return m_iso; }
    const CObjectId& IconId() const override { return m_iconId; }
    void Accept(IPoiVisitor& visitor) const override { visitor.Visit(*this); }

    int GetOffset() const { return m_nOffset; }
    int GetNameOffset() const { return m_nNameOffset; }
    int GetBrandNameOffset() const { return m_nBrandNameOffset; }
    int GetMultilangTableOffset() const { return m_nMultilangTableOffset; }
    int GetDetailOffset() const { return m_nDetailOffset; }
    bool IsDeprecated() const { return m_bDeprecated; }

private:
    Library::CFuture<IName::Ptr> ReadName(int nameOffset) const;

    MapServicesPtr m_pServices;
    Library::LONGPOSITION m_position;
    Library::LONGPOSITION m_entryPoint;
    EPoiType m_eCategory;
    int m_nOffset;
    int m_nMultilangTableOffset;
    int m_nNameOffset;
    int m_nBrandNameOffset;
    int m_nDetailOffset;
    Library::CIso m_iso;
    CObjectId m_id;
    CObjectId m_iconId;
    bool m_bDeprecated;
};
}  // namespace MapReader
