#pragma once

#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/Road/RoadFerryOffsets.h"
#include "MapReader/Source/MapReader/Road/RoadRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace MapReader
{
class CMMFMap;

// The one road object of every road, ferry and railway element read from a map. Immutable once handed out; the
// road readers store its side-data offsets (SetOffsets) before they hand it out. It reads its side data through the
// services it was made with, looking its map up at each read.
//
//   auto road = std::make_shared<MapReader::CRoad>(services, iso, MapReader::Lod(0), std::move(record), timeZone,
//   names); road->GetDirectionOfTraffic();
class CRoad : public IRoadExtended
{
public:
    // timeZone: bits 0-6 the UTC offset in quarter hours counted from UTC-12:00, bit 7 daylight-saving time.
    CRoad(MapServicesPtr services, const Library::CIso& iso, const Lod& lod, RoadReader::RoadRecord record,
          uint8_t timeZone, CityNameOffsets names);

    uint32_t GetOldId() const override { return m_nOffset; }
    const Library::CIso& GetIso() const override { return m_iso; }
    const CObjectId& GetId() const override { return m_id; }
    const Library::LONGRECT& GetArea() const override { return m_area; }
    const Lod& GetLod() const override { return m_lod; }
    std::shared_ptr<const RoadGeometry> GetGeometry() const override { return m_pGeometry; }
    TElementType::EType GetElementType() const override { return m_elementType; }
    ERoadType GetRoadType() const override;
    uint8_t GetZLast() const override { return m_byZLast; }
    uint8_t GetZFirst() const override { return m_byZFirst; }
    ERoadDirection GetDirectionOfTraffic() const override;
    double GetTimeZone() const override { return (m_byTimeZone & 0x7F) * 15.0 - 720.0; }
    bool UseDST() const override { return (m_byTimeZone & 0x80) != 0; }
    uint32_t GetFromPointOffset() const override { return m_nFromPointOffset; }
    uint32_t GetToPointOffset() const override { return m_nToPointOffset; }
    Library::LONGPOSITION_XYZ GetXYZFirstPosition() const override;
    Library::LONGPOSITION_XYZ GetXYZLastPosition() const override;
    const CRoadFerryAttribute& GetAttribute() const override { return m_attributes; }
    const int32_t& GetComplexOffset() const override { return m_nComplexOffset; }
    double GetRoadLength() const override;
    int32_t GetSpeedProfileIndex(bool forward) const override;

    Library::CFuture<std::vector<CAddress>> GetAddresses() const override;
    std::shared_ptr<const RoadGeometry> ReverseGeometry() const override;
    uint32_t GetLogisticOffset() const override { return Entry(RoadFerryOffsets::Logistic); }
    Library::CFuture<IName::Ptr> GetName(IName::ENameType type) const override;
    CObjectId GetNameId(IName::ENameType type) const override;
    std::vector<CObjectId> GetStreetNames() const override;
    Library::CFuture<ERoadDirection> GetRoadDirection(std::chrono::seconds time) const override;
    Library::CFuture<std::vector<ConditionSpeed>> GetSpeedRestrictionInTime(uint32_t time, bool useDst,
                                                                            double offsetMinutes) const override;
    Library::CFuture<std::shared_ptr<ILogisticInfo>> GetLogisticInfo() const override;
    Library::CFuture<std::unique_ptr<Root::IEnumerator<ISignPost::Ptr>>> GetSigns() const override;
    Library::CFuture<std::pair<CLanesDirections, CLanesConectivity>> GetLanes() const override;

    // The time-dependent directions whose time domain holds at time in the road's local time, every one with a
    // text for time 0; empty without attribute 15, without the map or when its level-2 header does not announce
    // them. Continues where the header read completes, never waiting for it; a name that cannot be read fails the
    // future.
    Library::CFuture<std::vector<DirInTime>> GetDirectionInTime(uint32_t time) const;

    // Only before the road is shared.
    void SetOffsets(const RoadFerryOffsets& offsets) { m_offsets = offsets; }
    const RoadFerryOffsets& GetOffsets() const { return m_offsets; }
    const CityNameOffsets& GetCityNameOffsets() const { return m_cityNames; }
    uint32_t GetLaneAssistOffset() const { return Entry(RoadFerryOffsets::LaneAssist); }
    uint32_t GetLanesConectivityOffset() const { return Entry(RoadFerryOffsets::LanesConnectivity); }
    uint32_t GetLanesInfoOffset() const { return Entry(RoadFerryOffsets::LanesInformation); }
    uint32_t GetSignpostOffset() const { return Entry(RoadFerryOffsets::Signposts); }
    int32_t GetAddressOffset() const { return m_nAddressOffset; }

private:
    // The road's zone byte; a road read by its id learns it from the map's rectangles at its place.
    Library::CFuture<uint8_t> Zone() const;
    std::optional<Library::LONGPOSITION> FirstPoint() const;
    ERoadDirection StaticDirection() const;
    uint32_t Entry(RoadFerryOffsets::EEntry entry) const { return m_offsets.m_arrEntries[entry]; }
    // The file that holds the road's names in its map (RoadNames.cpp).
    EMapFileType NameFileKind(const CMMFMap& map) const;

    MapServicesPtr m_pServices;
    Library::LONGRECT m_area;
    Library::CIso m_iso;
    Lod m_lod;
    uint32_t m_nOffset;
    CObjectId m_id;
    CRoadFerryAttribute m_attributes;
    uint32_t m_nFromPointOffset;
    uint32_t m_nToPointOffset;
    std::shared_ptr<const RoadGeometry> m_pGeometry;
    uint8_t m_byZFirst;
    uint8_t m_byZLast;
    int32_t m_nComplexOffset;
    int32_t m_nAddressOffset;
    RoadFerryOffsets m_offsets;
    CityNameOffsets m_cityNames;
    int32_t m_nSpeedProfileForward;
    int32_t m_nSpeedProfileBackward;
    TElementType::EType m_elementType;
    uint8_t m_byTimeZone;
};
}  // namespace MapReader
