#pragma once

#include <cstdint>
#include <memory>

namespace Root
{
class CString;
}

namespace MapReader
{
// Time domains of map data, in the notation of the GDF time domains: bracketed terms of a start in round
// brackets and a duration in curly brackets (or a second start as the end), joined with "+", "-" and "*".
//
//   MapReader::CMMFMapTimes::IsInTimeInterval("[(h8){h2}]+[(h20){h2}]", now);   // 08:00-10:00 or 20:00-22:00
//
//   MapReader::CMMFMapTimes daylightSaving;
//   daylightSaving.ParseDayLightInterval(header.GetDaylightSavingText());
//   daylightSaving.IsInTimeInterval(now);
//
// Times are engine times (seconds since 2001-01-01 UTC), evaluated in the host's local calendar fields, or, for a
// time already shifted into the local time of the place a domain belongs to, in the fields of that time as it
// stands. A parsed domain does not change, and every evaluation keeps its state to itself: one domain may be
// evaluated on many threads. Weekday occurrences ("the last Sunday") and month lengths are taken relative to the
// time evaluated; a duration as long as the cycle its start repeats in ("[(h0){h24}]", a day) holds throughout.
class CMMFMapTimes
{
public:
    CMMFMapTimes();
    ~CMMFMapTimes();
    CMMFMapTimes(const CMMFMapTimes& other);
    CMMFMapTimes& operator=(const CMMFMapTimes& other);

    static constexpr uint32_t kNoFuzzyDomain = 0xFFFFFFFF;

    // Cleans text in place (drops "t8" and blanks); false for a domain that may not be evaluated: fuzzy ones and
    // text that breaks the notation.
    static bool VerifyString(Root::CString& text);
    // Checks, parses and evaluates text at time; false for an empty or refused text.
    static bool IsInTimeInterval(const Root::CString& text, int32_t time);
    // The same at localTime (see the member of that name).
    static bool IsInTimeIntervalAtLocalTime(const Root::CString& text, int64_t localTime);

    // Parses text into this object unless it is empty. The text is not checked first.
    void ParseDayLightInterval(const Root::CString& text);
    // False for an object without an expression.
    bool IsInTimeInterval(int32_t time) const;
    // The same at localTime, an engine time plus the offset from UTC of the domain's place: its calendar fields
    // are taken as they stand, whatever the host's zone.
    bool IsInTimeIntervalAtLocalTime(int64_t localTime) const;

    int GetIntervalsCount() const;
    // The fuzzy-domain index of the first interval, in group order, that has one.
    uint32_t GetFuzzyDomain() const;
    // The number of minutes written before the first "["; the evaluation does not apply it.
    double GetOffsetMinutes() const;

private:
    struct SDomain;

    static bool TextHolds(const Root::CString& text, int64_t time, bool hostCalendar);

    std::unique_ptr<SDomain> m_pDomain;
};
}  // namespace MapReader
