#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"

#include <cstdint>

namespace MapReader
{
struct TPoiRecord;

// What the map POIs of one read share: the services their names and detail are read through, their map, the
// provider that issues their ids, the multilingual table their names go through (-1 where there is none), and
// deprecated for the older quad-tree format, whose names come from the POI name file.
struct TPoiSource
{
    MapServicesPtr services;
    Library::CIso iso;
    int32_t multilangTableOffset = -1;
    short providerId = 0;
    bool deprecated = false;
};

// A POI of a map's POI tree file. It holds positions, category and file offsets only, and refers to the source it
// shares with the POIs read with it, which must outlive it: POIs live in a CPoiList (PoiList.h), which holds the
// source and hands them out. Name, brand name and detail are read from the map, found through the source's
// services, when asked; the ids are made when asked.
//
//   const auto pois = std::make_shared<MapReader::CPoiList>(MapReader::TPoiSource{services, iso, tableOffset, 1});
//   pois->Add(position, entryPoint, MapReader::EPoiType::Museum, recordOffset, nameOffset,
//             /*brandNameOffset=*/-1, /*detailOffset=*/0);
//   (*pois)[0].GetDetail().Then([](auto detail) { ... detail.GetValue().GetAttribute(EPoiAttribute::Phone) ... },
//                               Library::InlineExecutor());
class CPoi final : public IPoi
{
public:
    CPoi(const TPoiSource& source, const Library::LONGPOSITION& position, const Library::LONGPOSITION& entryPoint,
         EPoiType category, int offset, int nameOffset, int brandNameOffset, int detailOffset)
        : m_pSource(&source), m_position(position), m_entryPoint(entryPoint), m_nOffset(offset),
          m_nNameOffset(nameOffset), m_nBrandNameOffset(brandNameOffset), m_nDetailOffset(detailOffset),
          m_eCategory(category)
    {
    }
    // The map POI of a record at offset (PoiRecord.h).
    CPoi(const TPoiSource& source, const TPoiRecord& record, int offset, bool entryPointAsMainPosition);
    // A copy would refer to the source of a list it does not keep.
    CPoi(const CPoi&) = delete;
    CPoi& operator=(const CPoi&) = delete;
    CPoi(CPoi&&) noexcept = default;
    CPoi& operator=(CPoi&&) noexcept = default;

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
    CObjectId GetId() const override;
    const Library::CIso& GetMapIso() const override { return m_pSource->iso; }
    CObjectId IconId() const override;
    void Accept(IPoiVisitor& visitor) const override { visitor.Visit(*this); }

    int GetOffset() const { return m_nOffset; }
    int GetNameOffset() const { return m_nNameOffset; }
    int GetBrandNameOffset() const { return m_nBrandNameOffset; }
    int GetMultilangTableOffset() const { return m_pSource->multilangTableOffset; }
    int GetDetailOffset() const { return m_nDetailOffset; }
    bool IsDeprecated() const { return m_pSource->deprecated; }

private:
    Library::CFuture<IName::Ptr> ReadName(int nameOffset) const;

    const TPoiSource* m_pSource;
    Library::LONGPOSITION m_position;
    Library::LONGPOSITION m_entryPoint;
    int m_nOffset;
    int m_nNameOffset;
    int m_nBrandNameOffset;
    int m_nDetailOffset;
    EPoiType m_eCategory;
};
}  // namespace MapReader
