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

// What the labels of one result read, each once: the names of its cities (a result's city is named for its label
// and again for the city of its address) and the language tags of its entries' names, which mostly share one
// language. For one full-text result.
class LabelReads
{
public:
    // GetName(fr, entry) of a city; a name past the kept ones lasts until the next call.
    const Root::CString& CityName(const CFullTextSearchResult& fr, const Entry& entry);
    // The language tag of the entry's name, as its hit gives the language; lasts until the next call.
    const Root::CString& Language(const CFullTextSearchResult& fr, const Entry& entry);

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
    // The last language asked for and its tag.
    bool m_tagged = false;
    uint8_t m_tagLanguage = 0;
    Root::CString m_tag;
};

Root::CString GetUpperCityName(const CFullTextSearchResult& fr, const Entry& city, LabelReads& reads);
void AddToSearchResult(const CFullTextSearchResult& fr, const Entry& entry, CMapSearchResult& result,
                       LabelReads& reads);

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
                               const WalkedEntries& walked, const IsAmericanMap& american, LabelReads& reads);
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
