#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The labels of a map result (CMapSearchResult::m_names, one per index type): the names of the matched entry and of
// its ancestors in the language they matched, "Praha - Libeň" for a built-up area of an upper city, the cities of a
// postal code, the house number and the composed city ("Praha, Libeň") of an address, and the postal addresses of
// streets, addresses and POIs; with the place lookups behind them.
namespace Search
{
class CFullTextSearch;
class CFullTextSearchResult;
class CMapSearchResult;
class CMapSearchResultDetail;
class CSearchCity;
class CSearchStreet;
class CTrieSearchData;

using IsAmericanMap = std::function<bool(const Library::CIso&)>;

namespace ResultNames
{
using Entry = std::shared_ptr<CTrieSearchData>;
using Detail = std::shared_ptr<CMapSearchResultDetail>;

// The parent of that type: the one the words matched, else the entry's own.
Entry GetParentByType(const CFullTextSearchResult& fr, const Entry& entry, uint32_t type);
// The first parent in the hierarchy's order.
Entry GetParent(const CFullTextSearchResult& fr, const Entry& entry);
Root::CString GetName(const CFullTextSearchResult& fr, const Entry& entry);

// The city names one result reads, each city's once: a result's city is named for its label and again for the city
// of its address. For one full-text result.
class CityNames
{
public:
    // GetName(fr, entry); a name past the kept ones lasts until the next call.
    const Root::CString& Of(const CFullTextSearchResult& fr, const Entry& entry);

private:
    struct Named
    {
        uint32_t type = 0;
        uint32_t index = 0;
        Root::CString name;
    };
    // A result names its own city, its upper city and its address's two; the rest are read each time.
    static constexpr size_t kKept = 4;

    std::array<Named, kKept> m_named;
    size_t m_count = 0;
    Root::CString m_unkept;
};

Root::CString GetUpperCityName(const CFullTextSearchResult& fr, const Entry& city, CityNames& names);
Root::CString GetLanguage(const CFullTextSearchResult& fr, const Entry& entry);
void AddToSearchResult(const CFullTextSearchResult& fr, const Entry& entry, CMapSearchResult& result, CityNames& names);

void AddAddressName(CMapSearchResult& result, const Detail& detail, const CFullTextSearchResult& fr);
void AddPostalCities(CMapSearchResult& result, const Detail& detail, const CFullTextSearchResult& fr);
// What the walk up from a result's entry read and its address's labels read again: the entry's first parent
// (GetParent; an address point's street) and the first city on the way.
struct WalkedEntries
{
    Entry parent;
    Entry city;
};

void AddAddressCitiesAndPostal(CMapSearchResult& result, const Detail& detail, const CFullTextSearchResult& fr,
                               const WalkedEntries& walked, const IsAmericanMap& american, CityNames& names);
void AddPoiPostalAddress(CMapSearchResult& result, const Detail& detail, const CFullTextSearchResult& fr);

// The street's parent cities in their order, none when one cannot be read; known, a city read already, stands for
// the entry of its index.
std::vector<std::shared_ptr<CSearchCity>> GetStreetParents(const CFullTextSearch& fts, const CTrieSearchData& street,
                                                           const Entry& known);
// The street's parent city of that index; none when no parent city has it (also for 0xFFFFFFFF).
std::shared_ptr<CSearchCity> FindParentCity(const std::vector<std::shared_ptr<CSearchCity>>& parents, uint32_t index);
std::shared_ptr<CSearchCity> GetUpperCity(const CFullTextSearch& fts, const CSearchCity& city);
// The nearest of a street's parent cities, none for an invalid position; in an American map a built-up area before
// any other.
std::shared_ptr<CSearchCity> GetClosestCity(const std::vector<std::shared_ptr<CSearchCity>>& parents,
                                            const Library::LONGPOSITION& position, bool american);
// The postal addresses a street names (version 11 and later), and the nearest of them; the first for an invalid
// position.
std::vector<Entry> GetPostalAddresses(const CFullTextSearch& fts, uint32_t offset);
Entry GetClosestPostalAddress(const CFullTextSearch& fts, const Entry& street, const Library::LONGPOSITION& position);
}  // namespace ResultNames
}  // namespace Search
