/*
 * Runs the two search commands, each over a SearchSession of its own, and prints the outcome to
 * standard output. A text search goes to the geocoder, and each result then needs a second request
 * for its detail before its position is known; a reverse query asks for the road at a position,
 * then for its description, and looks around for a named street when that road has none. The
 * asynchronous calls are waited for one after another through Take, and what they throw is caught
 * in the command, printed and turned into false.
 */
#include "MorvaHost/SearchCommands.h"

#include "MorvaHost/MapLoad.h"
#include "MorvaHost/SearchSession.h"
#include "MorvaHost/TakeInTime.h"
#include "MorvaHost/UnnamedRoad.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/String/CStringConversion.h"
#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace MorvaHost
{
namespace
{
// How far around an unnamed road the nearest named street is looked for, in metres.
constexpr double kUnnamedReach = 200;

// Indexed by the m_type of an offline result id, so the order of the entries must follow the
// numbering of those types. kLabelOrder and the m_names and m_highlights arrays use the same
// indices: 3 is the street, 4 the address.
constexpr const char* kKinds[] = {"country",          "postal code",  "city", "street", "address",
                                  "postal address",   "POI group",    "POI category", "POI"};
// The labels of a map result, most particular first.
constexpr size_t kLabelOrder[] = {8, 7, 6, 5, 4, 3, 2, 1, 0};

// Blocks until the value is there. A failure or a timeout leaves as an exception, so callers need
// a try block around it or must pass the exception on.
template <class T> T Take(Library::CFuture<T> future)
{
    return TakeInTime(std::move(future), "the search");
}

// Start and length count code points, not bytes, hence the detour through UTF-32. In "Café Roma"
// start 5 and length 4 give "Roma", while byte 5 of the UTF-8 text is the space before it. A start
// outside the text or a length of zero or less gives an empty string, and substr cuts a length
// that runs past the end.
std::string Slice(const Root::CString& text, int start, int length)
{
    const std::u32string points = Root::CStringConversion::ToUtf32(text);
    if (start < 0 || length <= 0 || size_t(start) >= points.size())
        return {};
    return Root::CStringConversion::ToUtf8(points.substr(size_t(start), size_t(length))).GetBuffer();
}

void PrintMapResult(const Search::CMapSearchResult& result)
{
    std::string highlighted;
    for (const size_t type : kLabelOrder)
    {
        // One type can hold several matched ranges; they are joined with spaces in label order,
        // not in the order of the typed query.
        for (const auto& [start, length] : result.m_highlights[type])
            highlighted += (highlighted.empty() ? "" : " ") + Slice(result.m_names[type], start, length);
    }
    // A result id of another class makes the cast null and the kind "online"; so does a type past
    // the end of kKinds, which the bound check keeps from being read.
    const auto* id = dynamic_cast<const Search::COfflineSearchResultId*>(result.m_id.get());
    const char* kind = id && id->m_type < std::size(kKinds) ? kKinds[id->m_type] : "online";
    std::printf("  %s [%s]", ResultLabel(result).c_str(), kind);
    if (!result.m_names[4].IsEmpty())
        std::printf(", house number %s%s", result.m_names[4].GetBuffer(),
                    result.m_bApproximateAddress ? " (nearest held)" : "");
    std::printf(", matched: %s\n", highlighted.empty() ? "-" : highlighted.c_str());
}

// What a road without a street name is: a footway or a road, and the nearest named street around the queried
// position, as far as the reverse geocoder's 200 m reach.
std::string DescribeUnnamed(Search::CSDKSearch& search, const Search::IReverseSearchResult& road)
{
    const MapReader::IRoadExtended::Ptr data = road.GetRoadData();
    // A road may come without data; its attributes then cannot tell a footway from a road, and the
    // general wording stands in.
    std::string text = data ? UnnamedRoad(data->GetAttribute()) : "an unnamed road";
    Search::ISDKReverseGeocoder::SelectionsQuery query;
    query.m_radius = kUnnamedReach;
    query.m_nMaxResults = 255;
    // The first selection with a street name ends the loop, so "nearest" rests on the selections
    // coming closest first. A null handle or a null detail counts as unnamed and is passed over.
    for (const Search::IReverseSearchResult::Handle& other :
         Take(search.GetReverseGeocoder()->GetSelectionsAsync(road.GetReferencedPosition(), query)))
    {
        const Search::IReverseSearchDetail::Ptr detail = other ? Take(other->GetDescription()) : nullptr;
        const Root::CString street = detail ? detail->GetName(Search::Street) : Root::CString();
        if (!street.IsEmpty())
        {
            char distance[32];
            std::snprintf(distance, sizeof distance, "%.0f m", other->GetDistance());
            return text + "; the nearest named street is " + street.GetBuffer() + ", " + distance + " away";
        }
    }
    return text + "; no named street within 200 m";
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "43.7x" leaves end short of the text's end and is refused, as are an empty text, a leading space
// and a leading plus sign. It ignores the locale, so the decimal mark is a point. "nan" and "inf"
// do parse, and isfinite turns them away.
std::optional<double> ParseDegrees(const std::string& text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
}  // namespace

std::string ResultLabel(const Search::CSearchResult& result)
{
    const auto* map = dynamic_cast<const Search::CMapSearchResult*>(&result);
    if (!map)
        return result.m_title.GetBuffer();
    std::string label;
    for (const size_t type : kLabelOrder)
    {
        if (!map->m_names[type].IsEmpty())
            label += (label.empty() ? "" : ", ") + std::string(map->m_names[type].GetBuffer());
    }
    return label;
}

Library::LONGPOSITION ResultPosition(Search::ISDKSearch& search, const Search::CSearchResult& result,
                                     const Library::LONGPOSITION& centre)
{
    const auto* map = dynamic_cast<const Search::CMapSearchResult*>(&result);
    if (!map)
        return result.m_position;
    // The detail is a request of its own, so a list of n map results costs n further waits, each
    // with its own time limit.
    const Search::CGeocoderDetailResult detail =
        Take(search.GetGeocoder()->GetDetail(Search::CDetailRequest(map->m_id, centre)));
    return detail.m_detail ? detail.m_detail->getPosition() : Library::LONGPOSITION::Invalid;
}

bool SearchText(const std::string& text)
{
    SearchSession session;
    if (!session.HasMaps())
    {
        std::printf("search: %s\n", NoMapLoaded().c_str());
        return false;
    }
    const Library::LONGPOSITION centre = session.Centre();
    try
    {
        // An empty result list is still a successful search: it prints "0 results" and returns
        // true.
        const Search::CGeocoderSearchResult found =
            Take(session.Module().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text), centre)));
        std::printf("search \"%s\": %zu results\n", text.c_str(), found.m_results.size());
        for (const std::shared_ptr<Search::CSearchResult>& result : found.m_results)
        {
            // An exception here ends the whole listing with false, though the results before it
            // are already printed.
            const Library::LONGPOSITION at = ResultPosition(session.Module(), *result, centre);
            // Positions hold 1e-5 degree in integers, latitude in lY and longitude in lX, so
            // 4373840 prints as 43.73840.
            if (at.IsValid())
                std::printf("%.5f %.5f, %.0f m from the map centre, rank %.3f\n", at.lY / 1e5, at.lX / 1e5,
                            Library::Geometry::HaversineDistance(centre, at), result->m_rank);
            else
                std::printf("no position, rank %.3f\n", result->m_rank);
            if (const auto* map = dynamic_cast<const Search::CMapSearchResult*>(result.get()))
                PrintMapResult(*map);
            else
                std::printf("  %s [coordinate]\n", result->m_title.GetBuffer());
        }
        return true;
    }
    catch (...)
    {
        std::printf("search failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}

bool ReverseGeocode(const std::string& latitude, const std::string& longitude)
{
    const std::optional<double> lat = ParseDegrees(latitude);
    const std::optional<double> lon = ParseDegrees(longitude);
    // Checked before the session is made, so bad input costs no engine start and no map loading.
    // The limits themselves, 90 and 180 degrees, are accepted.
    if (!lat || !lon || std::fabs(*lat) > 90.0 || std::fabs(*lon) > 180.0)
    {
        std::printf("reverse: \"%s %s\" is no latitude and longitude in degrees\n", latitude.c_str(),
                    longitude.c_str());
        return false;
    }
    SearchSession session;
    if (!session.HasMaps())
    {
        std::printf("reverse: %s\n", NoMapLoaded().c_str());
        return false;
    }
    // Longitude comes first here, unlike in the arguments. lround matters because a product may
    // land just below its whole number, and a plain cast would then lose one unit: 7.4246 must
    // become 742460. The largest value, 180 degrees, is 18000000 and fits into 32 bits.
    const Library::LONGPOSITION position(static_cast<int32_t>(std::lround(*lon * 1e5)),
                                         static_cast<int32_t>(std::lround(*lat * 1e5)));
    try
    {
        const Search::IReverseSearchResult::Handle road =
            Take(session.Module().GetReverseGeocoder()->GetSelectionAsync(position));
        // No road nearby is an answer, not a failure, hence true.
        if (!road)
        {
            std::printf("reverse %.5f %.5f: no road within 500 m\n", *lat, *lon);
            return true;
        }
        const Search::IReverseSearchDetail::Ptr detail = Take(road->GetDescription());
        const Library::LONGPOSITION at = road->GetPosition();
        std::printf("reverse %.5f %.5f: road at %.5f %.5f, %.1f m away\n", *lat, *lon, at.lY / 1e5, at.lX / 1e5,
                    road->GetDistance());
        std::printf("  main text: %s\n  location text: %s\n", detail->GetMainText().GetBuffer(),
                    detail->GetLocationText().GetBuffer());
        // Only a road without a street name pays for the second query around it.
        if (detail->GetName(Search::Street).IsEmpty())
            std::printf("  %s\n", DescribeUnnamed(session.Module(), *road).c_str());
        return true;
    }
    catch (...)
    {
        std::printf("reverse failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
