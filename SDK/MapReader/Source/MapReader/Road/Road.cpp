/*
 * Answers questions about one road element, partly from the record it was built with and partly by
 * fetching side data on demand. Plain queries use the fields set at construction. The asynchronous
 * ones start from an offset into a map file and go through the services, so their outcome depends
 * on which maps are loaded at the time of the call. What an absent map or file means is decided
 * per method: it can fail an address query, while a lane query answers with empty lanes.
 */
#include "MapReader/Source/MapReader/Road/Road.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Logistic/LogisticReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/Road/AddressReader.h"
#include "MapReader/Source/MapReader/Road/LanesInfo.h"
#include "MapReader/Source/MapReader/Road/SignpostReader.h"

#include <algorithm>
#include <utility>

namespace MapReader
{
// The array is static, so the returned reference stays valid after the call. The levels run from
// the highest value at index 0 to the lowest at index 7.
const std::array<uint8_t, 8>& IRoadExtended::SpeedLevels()
{
    static const std::array<uint8_t, 8> levels = {131, 115, 95, 80, 60, 40, 20, 8};
    return levels;
}

// Members are initialised in the order the class declares them, not in the order written here. The
// id is built from m_nOffset, so m_nOffset must stay declared before m_id. Only the geometry is
// moved out of the record, which leaves its other fields readable for the initialisers that
// follow. The signed cast keeps an address offset of -1 recognisable to GetAddresses.
CRoad::CRoad(MapServicesPtr services, const Library::CIso& iso, const Lod& lod, RoadReader::RoadRecord record,
             uint8_t timeZone, CityNameOffsets names)
    : m_pServices(std::move(services)), m_area(record.m_rect), m_iso(iso), m_lod(lod),
      m_nOffset(static_cast<uint32_t>(record.m_nOffset)), m_id(CRoadIdImpl::Create(iso, m_nOffset, lod)),
      m_attributes(record.m_attributes), m_nFromPointOffset(record.m_nFromPointOffset),
      m_nToPointOffset(record.m_nToPointOffset),
      m_pGeometry(std::make_shared<const RoadGeometry>(std::move(record.m_geometry))), m_byZFirst(record.m_byZFirst),
      m_byZLast(record.m_byZLast), m_nComplexOffset(static_cast<int32_t>(record.m_nComplexOffset)),
      m_nAddressOffset(static_cast<int32_t>(record.m_nAddressOffset)), m_offsets(record.m_sideData), m_cityNames(names),
      m_nSpeedProfileForward(record.m_nSpeedProfileForward), m_nSpeedProfileBackward(record.m_nSpeedProfileBackward),
      m_elementType(record.m_elementType), m_byTimeZone(timeZone)
{
}

ERoadType CRoad::GetRoadType() const
{
    // Indexed by the element type's value, so the order matters: 0 gives Motorway, 5 FerryRoad and
    // 6 RailwayRoad. Each value that IsValid accepts needs an entry here, or the lookup below
    // reads past the end.
    static constexpr ERoadType kByElementType[] = {Motorway,  MainRoad,   MajorRoad, SecondaryRoad, LocalConnectingRoad,
                                                   FerryRoad, RailwayRoad};
    if (m_lod.GetValue() != 0)
        return TElementType::IsValid(m_elementType) ? kByElementType[m_elementType] : OtherRoad;
    // At level 0 the element type only separates ferries, railways and roads. These tests come
    // first because the class attribute is consulted for road elements alone.
    if (TElementType::IsFerryElement(m_elementType))
        return FerryRoad;
    if (TElementType::IsRailwayElement(m_elementType))
        return RailwayRoad;
    if (!TElementType::IsRoadElement(m_elementType))
        return OtherRoad;
    // The class selects a single bit: 1 gives 1, 4 gives 1 << 3 = 8 and 9 gives 1 << 8 = 256.
    // Class 0 or anything above 9 becomes OtherRoad, which also keeps the shift count from
    // wrapping below zero.
    const uint32_t roadClass = m_attributes.GetAttribute(RoadTypeCode);
    return roadClass >= 1 && roadClass <= 9 ? static_cast<ERoadType>(1u << (roadClass - 1)) : OtherRoad;
}

// Looks at the two static flags and at no time domain. A road with neither flag set counts as
// Closed.
ERoadDirection CRoad::GetDirectionOfTraffic() const
{
    const bool along = m_attributes.GetAttribute(PosDirection) != 0;
    const bool against = m_attributes.GetAttribute(NegDirection) != 0;
    if (along && against)
        return BothWays;
    if (along)
        return AlongGeometry;
    return against ? AgainstGeometry : Closed;
}

// Without points this returns a default position, since front() on an empty vector is undefined.
// GetXYZLastPosition guards back() in the same way, so callers who must tell the cases apart
// should check the geometry.
Library::LONGPOSITION_XYZ CRoad::GetXYZFirstPosition() const
{
    return m_pGeometry->empty() ? Library::LONGPOSITION_XYZ()
                                : Library::LONGPOSITION_XYZ(m_pGeometry->front(), m_byZFirst);
}

Library::LONGPOSITION_XYZ CRoad::GetXYZLastPosition() const
{
    return m_pGeometry->empty() ? Library::LONGPOSITION_XYZ()
                                : Library::LONGPOSITION_XYZ(m_pGeometry->back(), m_byZLast);
}

double CRoad::GetRoadLength() const
{
    return Library::Geometry::PolylineLen(m_pGeometry->begin(), m_pGeometry->end());
}

int32_t CRoad::GetSpeedProfileIndex(bool forward) const
{
    return forward ? m_nSpeedProfileForward : m_nSpeedProfileBackward;
}

Library::CFuture<std::vector<CAddress>> CRoad::GetAddresses() const
{
    // -1 marks a road without addresses, which is a valid empty answer and needs no map. Past this
    // point the road does claim addresses, so a map that is not loaded fails the future instead of
    // looking like an empty list.
    if (m_nAddressOffset == -1)
        return Library::MakeReadyFuture(std::vector<CAddress>());
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    if (!map || !map->GetMapFileInfo())
        return Library::MakeExceptionalFuture<std::vector<CAddress>>(
            std::make_exception_ptr(Library::CFile::read_error()));
    if (std::shared_ptr<Library::CFile> file = map->GetFileHandle(MfpAdrhFile))
        return RoadAdresses::ReadAddresses(m_id, m_nAddressOffset, std::move(file), m_pServices->GetReaderPool());
    // A streamed map may come without its address file.
    if (map->GetMapFileInfo()->IsStreamed())
        return Library::MakeReadyFuture(std::vector<CAddress>());
    // The road's record points into the file: its ranges are missing, as a query that needs them says.
    return Library::MakeExceptionalFuture<std::vector<CAddress>>(map->GetMapFileInfo()->NoFileHandle(MfpAdrhFile));
}

Library::CFuture<std::shared_ptr<ILogisticInfo>> CRoad::GetLogisticInfo() const
{
    // An unset offset gives a ready future holding a null pointer, so callers must test the
    // pointer as well as wait for the future.
    if (GetLogisticOffset() == RoadFerryOffsets::kUnset)
        return Library::MakeReadyFuture(std::shared_ptr<ILogisticInfo>());
    return LogisticReader::ReadLogistic(m_pServices, m_iso, static_cast<int>(GetLogisticOffset()), m_byTimeZone,
                                        FirstPoint());
}

Library::CFuture<std::unique_ptr<Root::IEnumerator<ISignPost::Ptr>>> CRoad::GetSigns() const
{
    return SignpostElement::ReadSigns(m_pServices, m_iso, static_cast<int>(GetSignpostOffset()));
}

// An unset offset, an absent map and an absent file all give empty lanes, not an error. Otherwise
// the read waits for the road's zone byte. Its continuation captures copies of the services, iso,
// file and offset instead of this, so it does not depend on the road object still existing when it
// runs.
Library::CFuture<LanesInfo::Lanes> CRoad::GetLanes() const
{
    if (GetLaneAssistOffset() == RoadFerryOffsets::kUnset)
        return Library::MakeReadyFuture(LanesInfo::Lanes());
    const std::shared_ptr<const CMMFMap> map = m_pServices->FindMap(m_iso);
    if (!map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(LanesInfo::Lanes());
    // With united rectangles the lane data sits in the level-2 file, otherwise in the sign file,
    // so the same offset is meaningful in only one of them.
    std::shared_ptr<Library::CFile> file =
        map->GetFileHandle(map->GetMapFileInfo()->HasUnitedRectangles() ? MfpLevel2File : MfpSignFile);
    if (!file)
        return Library::MakeReadyFuture(LanesInfo::Lanes());
    // Their time periods hold in the road's zone, whatever the host's.
    return Zone().Then([services = m_pServices, iso = m_iso, file = std::move(file),
                        offset = static_cast<int>(GetLaneAssistOffset())](Library::CFuture<uint8_t> zone)
                       { return LanesInfo::GetInfo(services, iso, file, offset, zone.GetValue()); },
                       Library::InlineExecutor());
}

// Builds a new vector at each call and leaves the shared geometry untouched. The z-levels are not
// swapped with it: the first point returned here belongs to GetZLast.
std::shared_ptr<const RoadGeometry> CRoad::ReverseGeometry() const
{
    return std::make_shared<const RoadGeometry>(m_pGeometry->rbegin(), m_pGeometry->rend());
}
}  // namespace MapReader
