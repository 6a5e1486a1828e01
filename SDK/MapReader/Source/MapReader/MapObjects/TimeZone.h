#pragma once

#include "Library/Source/Codes/CIso.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
// The time zone of a map rectangle: its offset from UTC in whole hours and the remaining minutes, both with the
// sign of the offset (-450 minutes: -7 hours, -30 minutes).
class ITimeZone
{
public:
    using Ptr = std::shared_ptr<ITimeZone>;

    virtual ~ITimeZone() = default;

    virtual const Library::CIso& GetIso() const = 0;
    virtual bool UseDst() const = 0;
    virtual int GetHoursOffsetFromUtc() const = 0;
    virtual int GetMinutesOffsetFromUtc() const = 0;
};

class CTimeZone : public ITimeZone
{
public:
    CTimeZone(const Library::CIso& iso, bool daylightSaving, int8_t hours, int8_t minutes)
        : m_iso(iso), m_bDaylightSaving(daylightSaving), m_nHours(hours), m_nMinutes(minutes)
    {
    }
    // From a rectangle's time-zone byte: bits 0-6 the offset in quarter hours counted from UTC-12:00, bit 7
    // daylight-saving time.
    static std::shared_ptr<CTimeZone> FromFlag(const Library::CIso& iso, uint8_t flag);

    const Library::CIso& GetIso() const override { return m_iso; }
    bool UseDst() const override { return m_bDaylightSaving; }
    int GetHoursOffsetFromUtc() const override { return m_nHours; }
    int GetMinutesOffsetFromUtc() const override { return m_nMinutes; }

private:
    Library::CIso m_iso;
    bool m_bDaylightSaving;
    int8_t m_nHours;
    int8_t m_nMinutes;
};
}  // namespace MapReader
