/*
 * Assembles the search and detail URLs by appending text to the configured endpoint. The first
 * parameter starts with "?" and each later one with "&", so the helpers can only be called after
 * the query has been added. The three detail variants differ just in that first parameter and
 * share DetailUrl for the rest. User input goes through PrepareQuery and online result ids through
 * urlEncode before they are inserted.
 */
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/SearchRequestUrls.h"

#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/PoiCategoryNames.h"

#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Online
{
namespace
{
// Sorted by byte value, for the bisection.
constexpr std::array<char, 19> kReserved = {' ', '!', '#', '$', '&', '\'', '(', ')', '*', '+',
                                            ',', '/', ':', ';', '=', '?', '@', '[', ']'};
// binary_search gives wrong answers on unsorted data, so a character added out of order stops the
// build here.
static_assert(std::is_sorted(kReserved.begin(), kReserved.end()));

Root::CString Formatted(const char* format, double value)
{
    Root::CString text;
    text.Format(format, value);
    return text;
}

void addPositionParam(const Library::LONGPOSITION& position, Root::CString& url)
{
    // Latitude and longitude are left out together, so the service does not get half a position.
    if (!position.IsValid())
        return;
    Root::CString text;
    // Positions are whole numbers of 1e-5 degrees: lY = 4814816 is sent as lat=48.148160. The
    // divisor is a double because an integer division would drop everything after the point.
    text.Format("&lat=%f&lon=%f", position.lY / 100000.0, position.lX / 100000.0);
    url += text;
}

void addLanguageParam(const Root::CString& languageTag, Root::CString& url)
{
    Root::CString text;
    text.Format("&lang=%s", languageTag);
    url += text;
}

void addIdParam(const Root::CString& deviceId, const Root::CString& id, Root::CString& url)
{
    Root::CString text;
    // The two parts are joined without a separator: device "I0042" and request id "x" give
    // "id=I0042x".
    text.Format("&id=%s%s", deviceId, id);
    url += text;
}

void addCountParam(const char* format, int64_t count, Root::CString& url)
{
    Root::CString text;
    // The width of long long is what %lld expects, while int64_t is plain long on some platforms.
    text.Format(format, static_cast<long long>(count));
    url += text;
}

// Only a valid rectangle: the empty one sends no boundary.
void addBoundaryParam(const Library::LONGRECT& boundary, Root::CString& url)
{
    // Equal edges pass, so a rectangle of zero width or height is still sent; only crossed edges
    // count as empty. Top is the larger latitude.
    if (boundary.lLeft > boundary.lRight || boundary.lBottom > boundary.lTop)
        return;
    url += Formatted("&boundaryLeft=%f", boundary.lLeft / 100000.0);
    url += Formatted("&boundaryTop=%f", boundary.lTop / 100000.0);
    url += Formatted("&boundaryRight=%f", boundary.lRight / 100000.0);
    url += Formatted("&boundaryBottom=%f", boundary.lBottom / 100000.0);
}

void addKeyParam(const COnlineSearchSettings& settings, Root::CString& url)
{
    Root::CString text;
    text.Format("&key=%s", settings.m_strApiKey);
    url += text;
}

// The endpoint, its one query parameter and the seven parameters of a detail request.
Root::CString DetailUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                        const Search::CDetailRequest& request, const char* queryFormat, const Root::CString& value)
{
    // queryFormat must begin with "?" and hold exactly one %s. The value is inserted as it is, so
    // any encoding it needs has to be done by the caller.
    Root::CString url = settings.m_strDetailUrl;
    Root::CString query;
    query.Format(queryFormat, value);
    url += query;
    addPositionParam(request.GetPosition(), url);
    addLanguageParam(request.GetLanguageTag(), url);
    addIdParam(deviceId, request.GetId(), url);
    addCountParam("&maxResults=%lld", request.GetMaxResults(), url);
    addCountParam("&firstIndex=%lld", request.GetFirstIndex(), url);
    addBoundaryParam(request.GetBoundary(), url);
    addKeyParam(settings, url);
    return url;
}

std::shared_ptr<Search::COfflineSearchResultId> OfflineId(const Search::CDetailRequest& request)
{
    // Null for a missing id as well as for one of another class.
    return std::dynamic_pointer_cast<Search::COfflineSearchResultId>(request.GetResultId());
}
}  // namespace

Root::CString urlEncode(const Root::CString& text)
{
    Root::CString encoded;
    for (uint32_t i = 0; i < text.GetBufferSize(); ++i)
    {
        // As unsigned char, bytes of 128 and above stay positive and fall through to the escape: a
        // UTF-8 "é" becomes "%c3%a9". Punctuation such as "-" is escaped too, as "%2d".
        const auto byte = static_cast<unsigned char>(text.GetBuffer()[i]);
        // Not std::isalnum: the letters of the process's locale are no concern of a URL.
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))
        {
            encoded += static_cast<char>(byte);
            continue;
        }
        encoded += '%';
        encoded += Root::CStringConversion::ByteToHex(byte);
    }
    return encoded;
}

Root::CString PrepareQuery(const Root::CString& input)
{
    // Bytes of a multi-byte character are 128 and above, so no reserved character is found inside one.
    Root::CString replaced;
    for (uint32_t i = 0; i < input.GetBufferSize(); ++i)
    {
        const char byte = input.GetBuffer()[i];
        replaced += std::binary_search(kReserved.begin(), kReserved.end(), byte) ? '+' : byte;
    }
    // Replacing has to come before encoding. The other way round, "a b" would already be "a%20b",
    // in which no reserved character is left to find.
    return urlEncode(replaced);
}

Root::CString GetSearchUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                           const Search::CSearchRequest& request)
{
    // The order matches DetailUrl, except that a search sends no firstIndex.
    Root::CString url = settings.m_strSearchUrl;
    Root::CString query;
    query.Format("?query=%s", PrepareQuery(request.GetInput()));
    url += query;
    addPositionParam(request.GetPosition(), url);
    addLanguageParam(request.GetLanguageTag(), url);
    addIdParam(deviceId, request.GetId(), url);
    addCountParam("&maxResults=%lld", request.GetMaxResults(), url);
    addBoundaryParam(request.GetBoundary(), url);
    addKeyParam(settings, url);
    return url;
}

Root::CString GetDetailUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                           const Search::CDetailRequest& request)
{
    const auto id = std::dynamic_pointer_cast<Search::COnlineSearchResultId>(request.GetResultId());
    // An id that is not of the online class gives an empty resultId value instead of a null
    // access.
    return DetailUrl(settings, deviceId, request, "?resultId=%s", urlEncode(id ? id->m_resultId : Root::CString()));
}

Root::CString GetCategoryUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                             const Search::CDetailRequest& request)
{
    return DetailUrl(settings, deviceId, request, "?poiCategory=%s", createIdString(OfflineId(request)));
}

Root::CString GetGroupUrl(const COnlineSearchSettings& settings, const Root::CString& deviceId,
                          const Search::CDetailRequest& request)
{
    // Groups and categories share the id text of createIdString, so the parameter name alone tells
    // the service which one is meant.
    return DetailUrl(settings, deviceId, request, "?poiGroup=%s", createIdString(OfflineId(request)));
}
}  // namespace Online
