#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Logistic/LogisticAttribute.h"
#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace MapReader
{
// The truck restrictions of one road element. v is a vehicle mask, d asks for the entries that bind along the
// element only, t is an engine time (below 1: no time), h a set of hazardous-material classes.
class ILogisticInfo
{
public:
    using Ptr = std::shared_ptr<ILogisticInfo>;

    virtual ~ILogisticInfo() = default;

    virtual const CObjectId& GetId() const = 0;
    virtual bool IsDelivery() const = 0;
    virtual bool IsToll(bool d) const = 0;
    virtual uint32_t GetDeliveryDirection() const = 0;
    virtual uint32_t GetTruckDirection() const = 0;
    // 0 none, 1 along, 2 against, 3 both (the stored codes run the other way round).
    virtual uint32_t GetTollDirection() const = 0;
    virtual bool HasLoadRestriction(uint32_t h, uint16_t v, bool d, int32_t t) const = 0;
    virtual uint32_t GetLoadRestrictions(uint16_t v, bool d, int32_t t) const = 0;
    virtual uint32_t GetDimensionalRestriction(int8_t type) const = 0;
    virtual uint32_t GetADRCode(uint16_t v, bool d, int32_t t) const = 0;
    virtual LogisticAttribute::ELogisticElementDirection ChangeOrientation() = 0;
    virtual bool HasAttribute(int8_t type) const = 0;
    virtual bool IsTruckWater(uint16_t v, bool d, int32_t t) const = 0;
    virtual bool IsTruckDange(uint16_t v, bool d, int32_t t) const = 0;
    virtual bool IsTruckWater(uint32_t h) const = 0;
    virtual bool IsTruckDange(uint32_t h) const = 0;
    virtual LogisticAttribute::ELogisticElementDirection GetDirection() const = 0;
    virtual std::pair<bool, LogisticAttribute::EDirection> GetDirectionAtTime(int32_t t) const = 0;
    virtual std::pair<bool, uint32_t> GetDimensionalRestrictionAtTime(int8_t type, uint16_t v, bool d,
                                                                      int32_t t) const = 0;
    virtual std::pair<bool, int32_t> AttributeAppliesForVehicleAtTime(int8_t type, uint16_t v, bool d,
                                                                      int32_t t) const = 0;
    // No record holds speed limits for trucks: 0.
    virtual uint32_t GetSpeedRestriction(uint16_t v, bool d, int32_t t, uint32_t h, uint32_t) const = 0;
    // Whether a truck (vehicles 0x400) with dangerous goods, a water-polluting load or the tunnel code (an ADR
    // code of GetADRCode: above 0 a category, below 0 any) is kept off the element along it at t.
    virtual bool FilterElementAttributesByHazardousMaterials(bool dangerousGoods, bool waterPolluting,
                                                             int32_t tunnelCode, int32_t unused, int32_t t) const = 0;
    using DimensionCheck = std::function<bool(int8_t type, uint32_t value)>;
    // Hands every entry (type, 30-bit value) to check, in list order; false, whatever it answers. An empty check
    // throws std::bad_function_call when there is an entry.
    virtual bool FilterElementAttributesByDimensionalRestrictions(const DimensionCheck& check, int32_t t,
                                                                  bool otherVehicles) const = 0;
};

// The texts of a record's time domains by their offset, read with the record so that no query waits for a read,
// and the clock they hold on: the road's zone byte and its map's daylight-saving rule, whatever the host's zone.
struct LogisticTimeDomains
{
    std::map<int32_t, Root::CString> texts;
    uint8_t zone = 0;
    CMMFMapTimes daylight;
};

class CLogisticInfo final : public ILogisticInfo
{
public:
    CLogisticInfo(const Library::CIso& iso, uint32_t offset, uint32_t flags);
    CLogisticInfo(const Library::CIso& iso, uint32_t offset, uint32_t flags, std::vector<CLogisticAttribute> attributes,
                  LogisticAttribute::ELogisticElementDirection direction, LogisticTimeDomains timeDomains = {});

    const CObjectId& GetId() const override { return m_id; }
    bool IsDelivery() const override { return GetDeliveryDirection() != 0; }
    bool IsToll(bool d) const override;
    uint32_t GetDeliveryDirection() const override { return m_nFlags & 3; }
    uint32_t GetTruckDirection() const override { return (m_nFlags >> 2) & 3; }
    uint32_t GetTollDirection() const override;
    bool HasLoadRestriction(uint32_t h, uint16_t v, bool d, int32_t t) const override;
    uint32_t GetLoadRestrictions(uint16_t v, bool d, int32_t t) const override;
    uint32_t GetDimensionalRestriction(int8_t type) const override;
    uint32_t GetADRCode(uint16_t v, bool d, int32_t t) const override;
    LogisticAttribute::ELogisticElementDirection ChangeOrientation() override;
    bool HasAttribute(int8_t type) const override;
    bool IsTruckWater(uint16_t v, bool d, int32_t t) const override;
    bool IsTruckDange(uint16_t v, bool d, int32_t t) const override;
    bool IsTruckWater(uint32_t h) const override { return (h & LogisticAttribute::kWaterClasses) != 0; }
    bool IsTruckDange(uint32_t h) const override { return (h & LogisticAttribute::kDangerousClasses) != 0; }
    LogisticAttribute::ELogisticElementDirection GetDirection() const override { return m_eDirection; }
    std::pair<bool, LogisticAttribute::EDirection> GetDirectionAtTime(int32_t t) const override;
    std::pair<bool, uint32_t> GetDimensionalRestrictionAtTime(int8_t type, uint16_t v, bool d,
                                                              int32_t t) const override;
    std::pair<bool, int32_t> AttributeAppliesForVehicleAtTime(int8_t type, uint16_t v, bool d,
                                                              int32_t t) const override;
    uint32_t GetSpeedRestriction(uint16_t, bool, int32_t, uint32_t, uint32_t) const override { return 0; }
    bool FilterElementAttributesByHazardousMaterials(bool dangerousGoods, bool waterPolluting, int32_t tunnelCode,
                                                     int32_t unused, int32_t t) const override;
    bool FilterElementAttributesByDimensionalRestrictions(const DimensionCheck& check, int32_t t,
                                                          bool otherVehicles) const override;

    // The entry binds vehicles v at t (and along the element when d).
    bool IsValid(const CLogisticAttribute& attribute, uint16_t v, int32_t t, bool d) const;
    const std::vector<CLogisticAttribute>& GetAttributes() const { return m_attributes; }

    // The vehicles the filters ask for.
    static constexpr uint16_t kTrucks = 0x400;

private:
    bool IsInTime(int32_t timeDomain, int32_t t) const;
    const CLogisticAttribute* FirstOfType(int8_t type) const;

    Library::CIso m_iso;
    CObjectId m_id;
    uint32_t m_nFlags;
    std::vector<CLogisticAttribute> m_attributes;
    LogisticAttribute::ELogisticElementDirection m_eDirection;
    LogisticTimeDomains m_timeDomains;
};
}  // namespace MapReader
