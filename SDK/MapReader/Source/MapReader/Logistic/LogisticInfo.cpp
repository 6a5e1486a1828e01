/*
 * Answers what one road element forbids to trucks, from a flag word and a list of entries held in
 * memory. Queries by vehicle, direction and time pass through IsValid, which leaves the clock
 * question to IsInTime. The load queries merge all matching entries into one class mask, while the
 * queries for a given type look at the first entry of that type. ChangeOrientation alters the
 * object: it turns flags, entries and element direction together, so later answers hold for the
 * other way along the element.
 */
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"

#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "MapReader/Source/MapReader/MapObjects/LogisticObjectImpl.h"
#include "MapReader/Source/MapReader/Road/RoadTimeWords.h"

#include <algorithm>

namespace MapReader
{
namespace
{
constexpr uint32_t kTollShift = 4;

uint32_t ExchangeAlongAndAgainst(uint32_t code)
{
    // 3 - code turns 1 into 2 and 2 into 1; 0 and 3 single out neither side and stay as they are.
    return code == 1 || code == 2 ? 3 - code : code;
}

// Rewrites one two-bit field and keeps all other bits: flags 0x24 with shift 4 hold code 2, which
// becomes 1 and gives 0x14.
uint32_t ExchangeInField(uint32_t flags, uint32_t shift)
{
    const uint32_t code = ExchangeAlongAndAgainst((flags >> shift) & 3);
    return (flags & ~(3u << shift)) | code << shift;
}

bool IsLoadRestriction(int8_t type)
{
    return type == LogisticAttribute::LoadRestriction || type == LogisticAttribute::OtherLoadRestriction;
}
}  // namespace

CLogisticInfo::CLogisticInfo(const Library::CIso& iso, uint32_t offset, uint32_t flags)
    : CLogisticInfo(iso, offset, flags, {}, LogisticAttribute::Reversed)
{
}

// The offset goes to Create as given, so bit 31 of a reversed element is part of what the id is
// made from.
CLogisticInfo::CLogisticInfo(const Library::CIso& iso, uint32_t offset, uint32_t flags,
                             std::vector<CLogisticAttribute> attributes,
                             LogisticAttribute::ELogisticElementDirection direction, LogisticTimeDomains timeDomains)
    : m_iso(iso), m_id(CLogisticIdImpl::Create(iso, static_cast<int32_t>(offset))), m_nFlags(flags),
      m_attributes(std::move(attributes)), m_eDirection(direction), m_timeDomains(std::move(timeDomains))
{
}

bool CLogisticInfo::IsToll(bool d) const
{
    // Works on the mapped code, not the stored one: flags with bits 4-5 clear map to 3, which is
    // false for either d, and stored 2 stays 2, which is true only when d is false.
    const uint32_t toll = GetTollDirection();
    return d ? toll == 0 || toll == 1 : toll != 3;
}

uint32_t CLogisticInfo::GetTollDirection() const
{
    static constexpr uint32_t kByCode[] = {3, 1, 2, 0};
    return kByCode[(m_nFlags >> kTollShift) & 3];
}

bool CLogisticInfo::HasLoadRestriction(uint32_t h, uint16_t v, bool d, int32_t t) const
{
    return (GetLoadRestrictions(v, d, t) & h) != 0;
}

// ORs the values of the matching entries, so class bits and tunnel bits come back in one mask:
// entries 0x1 and 0x800000 give 0x800001. No matching entry gives 0.
uint32_t CLogisticInfo::GetLoadRestrictions(uint16_t v, bool d, int32_t t) const
{
    uint32_t classes = 0;
    for (const CLogisticAttribute& attribute : m_attributes)
    {
        if (IsLoadRestriction(attribute.GetType()) && IsValid(attribute, v, t, d))
            classes |= attribute.GetHazmats();
    }
    return classes;
}

uint32_t CLogisticInfo::GetDimensionalRestriction(int8_t type) const
{
    // Vehicles, direction and time are not checked here. A result of 0 can mean no entry or an
    // entry with value 0; HasAttribute tells the two apart.
    const CLogisticAttribute* attribute = FirstOfType(type);
    return attribute ? attribute->GetValue() : 0;
}

uint32_t CLogisticInfo::GetADRCode(uint16_t v, bool d, int32_t t) const
{
    const uint32_t classes = GetLoadRestrictions(v, d, t);
    // The highest bit wins: classes 0x1800000 give 0x1000000 alone. The hazard filter compares
    // this result by size, so it has to be a single bit and not the whole mask.
    for (const uint32_t code : {0x2000000u, 0x1000000u, 0x800000u})
    {
        if ((classes & code) != 0)
            return code;
    }
    return classes & 0x400000;
}

LogisticAttribute::ELogisticElementDirection CLogisticInfo::ChangeOrientation()
{
    // Flags and entries have to turn together, or the direction fields and BindsAlong would speak
    // of different ways. A second call restores the first state. No lock is taken, so callers
    // sharing the object must not query it meanwhile.
    for (const uint32_t shift : {0u, 2u, kTollShift})
        m_nFlags = ExchangeInField(m_nFlags, shift);
    for (CLogisticAttribute& attribute : m_attributes)
    {
        attribute.SetValidDirection(
            static_cast<LogisticAttribute::EDirection>(ExchangeAlongAndAgainst(attribute.GetValidDirection())));
    }
    m_eDirection = m_eDirection == LogisticAttribute::Along ? LogisticAttribute::Reversed : LogisticAttribute::Along;
    return m_eDirection;
}

bool CLogisticInfo::HasAttribute(int8_t type) const
{
    return FirstOfType(type) != nullptr;
}

bool CLogisticInfo::IsTruckWater(uint16_t v, bool d, int32_t t) const
{
    return IsTruckWater(GetLoadRestrictions(v, d, t));
}

bool CLogisticInfo::IsTruckDange(uint16_t v, bool d, int32_t t) const
{
    return IsTruckDange(GetLoadRestrictions(v, d, t));
}

std::pair<bool, LogisticAttribute::EDirection> CLogisticInfo::GetDirectionAtTime(int32_t t) const
{
    const CLogisticAttribute* attribute = FirstOfType(LogisticAttribute::DirectionInTime);
    // IsInTime refuses a domain of 0, so an entry without a time domain gives false here, although
    // IsValid lets such an entry bind at any time.
    if (attribute && IsInTime(attribute->GetTimeDomain(), t))
        return {true, attribute->GetValidDirection()};
    return {false, LogisticAttribute::BothDirections};
}

std::pair<bool, uint32_t> CLogisticInfo::GetDimensionalRestrictionAtTime(int8_t type, uint16_t v, bool d,
                                                                         int32_t t) const
{
    static constexpr int8_t kAnswered[] = {LogisticAttribute::TotalWeight, LogisticAttribute::AxleWeight,
                                           LogisticAttribute::TotalLength, LogisticAttribute::Width,
                                           LogisticAttribute::Height};
    // A type outside the list, such as UnladenWeight or AxleLength, gives false even when the
    // record has an entry of it.
    if (std::find(std::begin(kAnswered), std::end(kAnswered), type) == std::end(kAnswered))
        return {false, 0};
    const CLogisticAttribute* attribute = FirstOfType(type);
    // The first entry of the type decides alone; when it does not bind, later entries of the same
    // type are not tried.
    if (!attribute || !IsValid(*attribute, v, t, d))
        return {false, 0};
    return {true, attribute->GetValue()};
}

std::pair<bool, int32_t> CLogisticInfo::AttributeAppliesForVehicleAtTime(int8_t type, uint16_t v, bool d,
                                                                         int32_t t) const
{
    const CLogisticAttribute* attribute = FirstOfType(type);
    if (!attribute || !IsValid(*attribute, v, t, d))
        return {false, 0};
    // The offset may be 0 beside true: the entry then applies without any time limit.
    return {true, attribute->GetTimeDomain()};
}

bool CLogisticInfo::FilterElementAttributesByHazardousMaterials(bool dangerousGoods, bool waterPolluting,
                                                                int32_t tunnelCode, int32_t /*unused*/, int32_t t) const
{
    // Both masks are taken along the element, so entries for the opposite direction do not count.
    // The tunnel bits lie outside the water and dangerous classes, so a tunnel code alone does not
    // trigger those two checks.
    const uint32_t classes = GetLoadRestrictions(kTrucks, true, t);
    const uint32_t tunnel = GetADRCode(kTrucks, true, t);
    // The sign test must precede the cast, as a negative code would become a huge unsigned number.
    // With tunnelCode 0x800000 an element coded 0x1000000 is barred, while one coded 0x400000 is
    // not barred by this term.
    return ((tunnelCode > 0 || dangerousGoods) && IsTruckDange(classes)) ||
           (tunnelCode < 0 && dangerousGoods && tunnel != 0) ||
           (tunnelCode > 0 && tunnel >= static_cast<uint32_t>(tunnelCode)) || (waterPolluting && IsTruckWater(classes));
}

bool CLogisticInfo::FilterElementAttributesByDimensionalRestrictions(const DimensionCheck& check, int32_t /*t*/,
                                                                     bool /*otherVehicles*/) const
{
    // The entries the check singles out stay in the list: the answer is the same either way.
    for (const CLogisticAttribute& attribute : m_attributes)
        check(attribute.GetType(), attribute.GetValue());
    return false;
}

bool CLogisticInfo::IsValid(const CLogisticAttribute& attribute, uint16_t v, int32_t t, bool d) const
{
    if (!attribute.IsVehicleType(v) || (d && !attribute.BindsAlong()))
        return false;
    // Without a time domain the entry binds at any t, even below 1; with one, a t below 1 makes it
    // not bind.
    if (!attribute.HasTimeDomain())
        return true;
    return IsInTime(attribute.GetTimeDomain(), t);
}

bool CLogisticInfo::IsInTime(int32_t timeDomain, int32_t t) const
{
    // A domain whose text was not loaded or is empty counts as not in time, so its entry does not
    // bind. The test for t >= 1 comes first and keeps the cast to unsigned from wrapping.
    const auto text = m_timeDomains.texts.find(timeDomain);
    return t >= 1 && timeDomain > 0 && text != m_timeDomains.texts.end() && !text->second.IsEmpty() &&
           CMMFMapTimes::IsInTimeIntervalAtLocalTime(
               text->second,
               RoadTimeWords::LocalTimeInZone(static_cast<uint32_t>(t), m_timeDomains.zone, m_timeDomains.daylight));
}

// The pointer leads into m_attributes and holds as long as that vector is not resized; null means
// no entry of the type.
const CLogisticAttribute* CLogisticInfo::FirstOfType(int8_t type) const
{
    const auto found =
        std::find_if(m_attributes.begin(), m_attributes.end(),
                     [type](const CLogisticAttribute& attribute) { return attribute.GetType() == type; });
    return found == m_attributes.end() ? nullptr : &*found;
}
}  // namespace MapReader
