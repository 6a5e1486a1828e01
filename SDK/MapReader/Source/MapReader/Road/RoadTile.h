#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
// A road tile of a map rectangle. Owned through a shared pointer (std::make_shared): GetData hands the tile to the
// road reader. Its road list lives in the road-list cache of the services it was made with under its id, so tiles
// of equal ids share one read; a failed read leaves the entry empty, fails every caller that waited for it, and the
// next call reads again.
//
//   auto tile = std::make_shared<MapReader::CRoadTile>(services, area, iso, lod, timeZone, type, record, city,
//   builtUpArea); tile->GetData(MapReader::Motorway).Then([](auto roads) { ... }, Library::InlineExecutor());
class CRoadTile : public IRoadTile, public std::enable_shared_from_this<CRoadTile>
{
public:
    CRoadTile(MapServicesPtr services, const Library::LONGRECT& area, const Library::CIso& iso, const Lod& lod,
              uint8_t timeZone, TElementType::EType type, const MapRectangleRecord& record, int32_t cityNameOffset,
              int32_t builtUpAreaNameOffset);

    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Library::CIso& GetIso() const override { return m_iso; }
    TElementType::EType GetType() const override { return m_type; }
    const Lod& GetLod() const override { return m_lod; }
    const CObjectId& GetId() const override { return m_id; }
    double GetTimeZone() const override { return (m_byTimeZone & 0x7F) * 15.0 - 720.0; }
    bool UseDST() const override { return (m_byTimeZone & 0x80) != 0; }
    Library::CFuture<RoadEnumerator> GetData(ERoadType roadTypes) override;
    Library::CFuture<NamesResult> GetNames(RoadEnumerator& roads,
                                           const std::vector<IName::ENameType>& nameTypes) override;

    uint8_t GetTimeZoneFlag() const { return m_byTimeZone; }
    const MapRectangleRecord& GetRectangleRecord() const { return m_record; }
    int32_t GetCityNameOffset() const { return m_nCityNameOffset; }
    int32_t GetBuiltUpAreaNameOffset() const { return m_nBuiltUpAreaNameOffset; }
    const MapServicesPtr& GetServices() const { return m_pServices; }

private:
    // The names of one type (RoadTileNames.cpp).
    Library::CFuture<NamesResult::NamesData> GetNamesOfType(Root::IEnumerator<IRoadExtended::Ptr>* roads,
                                                            IName::ENameType type) const;

    MapServicesPtr m_pServices;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    Lod m_lod;
    uint8_t m_byTimeZone;
    TElementType::EType m_type;
    MapRectangleRecord m_record;
    int32_t m_nCityNameOffset;
    int32_t m_nBuiltUpAreaNameOffset;
    CObjectId m_id;
};

namespace DataHelper
{
// The element types of the flags set in roadTypes, flag by flag in ascending order (4 | 8 gives 2, 2); bits
// above 1024 are ignored.
std::vector<TElementType::EType> RCDtoRC(ERoadType roadTypes);
// The element type of exactly one flag; None (8) for anything else.
TElementType::EType RCDtoRC_local(ERoadType roadType);
}  // namespace DataHelper
}  // namespace MapReader
