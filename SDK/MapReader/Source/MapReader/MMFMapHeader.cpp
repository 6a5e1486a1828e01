/*
 * Splits a map's header text at its semicolons and fills the map's settings from the fields.
 * ParseMapInfo takes the fields strictly in order through GetNextHeaderToken, which shortens the
 * text as it goes, so a call whose result is dropped steps over a field and must stay. The country
 * code comes first: a bad or different code ends the parse before any setting is touched. Dates
 * become seconds through DayTime, their two-digit years put after "20".
 */
#include "MapReader/Source/MapReader/MMFMap.h"

#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringConversion.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{
// The NUL-terminated text of a fixed field; a field without NUL ends with the field.
std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

int Number(const std::string& digits)
{
    return Root::CStringConversion::ToInt(Root::CString(digits));
}

// Seconds since 2001 of a local day at 00:00; 0xFFFFFFFF when the host cannot tell.
uint32_t DayTime(int year, int month, int day)
{
    uint32_t time = 0xFFFFFFFF;
    if (!CLowTime::TimeConvertTime(time, static_cast<uint32_t>(year), static_cast<uint8_t>(month),
                                   static_cast<uint8_t>(day), 0, 0, 0))
        return 0xFFFFFFFF;
    return time;
}
}  // namespace

namespace MapReader
{
Root::CString GetNextHeaderToken(Root::CString& text)
{
    const std::string_view all(text.GetBuffer(), text.GetBufferSize());
    const size_t separator = all.find(';');
    if (separator == std::string_view::npos)
        return text;
    Root::CString token(all.data(), static_cast<int>(separator));
    // The caller's text shrinks: "deu;L;K" returns "deu" and leaves "L;K". The token is copied out
    // first, since this assignment may replace the buffer that the view looks into.
    text = Root::CString(all.data() + separator + 1, static_cast<int>(all.size() - separator - 1));
    return token;
}

EMapHeaderError CMMFMap::ParseMapInfo()
{
    // A second call changes nothing, so the keyboard list is not filled twice. The flag is set on
    // success alone, so a parse that failed can be tried again.
    if (m_bHeaderParsed)
        return EMapHeaderError::None;
    const MAPHEADER& header = m_pFileInfo->GetMapHeader();
    Root::CString text(FieldText(header.m_szHeaderText, sizeof(header.m_szHeaderText)));

    Library::CIso iso;
    try
    {
        iso = Library::CIso(GetNextHeaderToken(text).GetBuffer());
    }
    catch (const std::invalid_argument&)
    {
        return EMapHeaderError::BadCountryCode;
    }
    if (iso != m_iso)
        return EMapHeaderError::OtherCountry;
    if (iso == Library::CIso("wcl"))
    {
        m_bHeaderParsed = true;
        return EMapHeaderError::None;
    }

    const Root::CString side = GetNextHeaderToken(text);
    // With neither letter the member keeps the value it had and the parse goes on; the speed units
    // below behave alike.
    if (side == "L" || side == "R")
        m_nDrivingSide = side == "L" ? 1 : 2;
    else
        MORVA_LOG(Error) << "Map header: missing information about driving side, right side is default " << m_iso;
    const Root::CString units = GetNextHeaderToken(text);
    if (units == "M" || units == "K")
        m_nSpeedUnits = units == "M" ? kMiles : kKilometres;
    else
        MORVA_LOG(Error) << "Map header: missing information about speed units, km/h is default " << m_iso;
    m_bExtendedHouseNumberNames = GetNextHeaderToken(text) == "N";

    GetNextHeaderToken(text);
    m_strProvider = GetNextHeaderToken(text);
    if (!m_strProvider.IsEmpty())
        m_nProviderKind = m_strProvider.CompareNoCase("os") == 0 ? 1 : 2;

    GetNextHeaderToken(text);
    const std::string release = GetNextHeaderToken(text).GetBuffer();
    if (!release.empty())
    {
        // "2403" gives year 2024 and month 3, kept as "2024.03" and as the first day of that
        // month. The min keeps substr from throwing on a one-character text.
        const int year = Number("20" + release.substr(0, 2));
        const int month = Number(release.substr(std::min<size_t>(2, release.size())));
        m_strReleaseDate.Format("%d.%02d", year, month);
        m_nReleaseDate = DayTime(year, month, 1);
    }

    Root::CStringTokenizer keyboards(GetNextHeaderToken(text), false, ",");
    while (keyboards.HasMoreTokens())
        m_keyboardIds.push_back(static_cast<uint8_t>(Root::CStringConversion::ToInt(keyboards.NextToken())));

    Root::CString features = GetNextHeaderToken(text);
    features.MakeLower();
    const std::string words = features.GetBuffer();
    m_bTaxi = words.find("taxi") != std::string::npos;
    m_bLogistic = false;
    m_bEmergency = false;
    // A text with "taxi" is never logistic or emergency. Logistic also needs its file to open,
    // while emergency goes by the words alone.
    if (!m_bTaxi && words.find("logistic") != std::string::npos)
    {
        m_bLogistic = m_pFileInfo->GetFileHandle(MfpLogisticsFile) != nullptr;
        m_bEmergency = words.find("emergency") != std::string::npos;
    }

    m_bDsc = GetNextHeaderToken(text).CompareNoCase("dsc") == 0;
    GetNextHeaderToken(text);
    const std::string parsed = GetNextHeaderToken(text).GetBuffer();
    if (!parsed.empty())
    {
        // "240315" is read as year 2024, month 3, day 15. A text that ends early gives empty parts
        // instead of an exception from substr.
        auto part = [&parsed](size_t at) { return at < parsed.size() ? parsed.substr(at, 2) : std::string(); };
        m_nParseDate = DayTime(Number("20" + part(0)), Number(part(2)), Number(part(4)));
    }
    if (GetNextHeaderToken(text).CompareNoCase("s") == 0)
        m_nAdministrativeUnit = 0;

    Root::CString daylight(FieldText(header.m_szDayLightText, sizeof(header.m_szDayLightText)));
    m_daylightTime.ParseDayLightInterval(GetNextHeaderToken(daylight));

    m_bHeaderParsed = true;
    return EMapHeaderError::None;
}
}  // namespace MapReader
