/*
 * Fills the labels of a map search result with names read from the search index. AddToSearchResult
 * runs first, on the entry and then on the ancestors that GetParent finds, and leaves one name per
 * type. The Add functions that take a detail run afterwards, since they overwrite those names and
 * AddAddressCitiesAndPostal reads the city label of the walk back. One LabelReads travels through
 * both stages and keeps names already read; its keys hold no trace of the full-text result, so it
 * must serve a single result.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ResultBuilder/ResultNames.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"

#include "Library/Source/Codes/LanguageCodes.h"
#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Search::ResultNames
{
namespace
{
constexpr const char* kCitySeparator = ", ";

// The attributes are indexed by type, not by entry: two cities of one result share a slot. A
// caller that needs the hit of a particular entry must compare m_target with the entry's index
// too. The attributes must be set; GetParentByType tests that itself.
const CExtendedTokenAttributes& AttributesOf(const CFullTextSearchResult& fr, uint32_t type)
{
    return fr.m_attributes->at(type);
}

std::shared_ptr<CSearchCity> CityAt(const CFullTextSearch& fts, uint32_t index)
{
    return EntryOfType<CSearchCity>(fts.dataCache().getSearchType(SearchData::City, index));
}

// A plain substring test, not one of whole words. An empty part is found in every text, so the
// callers that clear a contained part merely clear what is empty already.
bool Contains(const Root::CString& text, const Root::CString& part)
{
    return std::string_view(text.GetBuffer()).find(part.GetBuffer()) != std::string_view::npos;
}

// A postal address label replaces the bare postal code.
void SetPostalAddress(CMapSearchResult& result, const CFullTextSearchResult& fr, const Entry& address)
{
    if (!address)
        return;
    result.m_names[SearchData::PostalAddress] = GetName(fr, address);
    // The code is cleared only once the address has a name, so an address without a name in the
    // index leaves the postal code visible.
    if (!result.m_names[SearchData::PostalAddress].IsEmpty())
        result.m_names[SearchData::Postal].Clear();
}

// Pakistan's addresses keep a city-centre street among their labels.
bool IsPakistaniAddress(const CFullTextSearchResult& fr)
{
    static const Library::CIso pakistan("pak");
    return fr.m_data->getType() == SearchData::AddressPoint && fr.m_search->pack().GetIso() == pakistan;
}

void Append(Root::CString& label, const Root::CString& part)
{
    // An empty part adds no separator, so the label never starts or ends with a stray one or holds
    // two in a row because of it.
    if (part.IsEmpty())
        return;
    if (!label.IsEmpty())
        label += kCitySeparator;
    label += part;
}
}  // namespace

// An entry the words matched for this type wins over the entry's own link. A street lying in two
// cities thus yields the city that was typed, even if its link names the other one first. Without
// attributes, or with kNone as the target, the link decides.
Entry GetParentByType(const CFullTextSearchResult& fr, const Entry& entry, uint32_t type)
{
    const CTrieDataCache& cache = fr.m_search->dataCache();
    if (fr.m_attributes)
    {
        const uint32_t matched = AttributesOf(fr, type).m_target;
        if (matched != kNone)
            return cache.getSearchType(static_cast<SearchData::Type>(type), matched);
    }
    return entry->getParent(cache, static_cast<SearchData::Type>(type));
}

Entry GetParent(const CFullTextSearchResult& fr, const Entry& entry)
{
    const CSearchHierarchyNode* node = fr.m_search->hierarchy().node(entry->getType());
    if (node == nullptr)
        return nullptr;
    // The order of the hierarchy's parents is a priority: the first type that yields an entry ends
    // the search, and the later ones are not read. Null after the loop marks the top of the chain
    // for the caller's walk.
    for (const CSearchHierarchyNode* parent : node->parents)
    {
        if (Entry found = GetParentByType(fr, entry, parent->type))
            return found;
    }
    return nullptr;
}

// A matched entry is shown by the name the words hit, another by its name in the language of the
// result. Entries without multilingual names have no language to choose, so their variant 0
// serves. A null entry gives an empty name.
Root::CString GetName(const CFullTextSearchResult& fr, const Entry& entry)
{
    if (!entry)
        return {};
    CFullTextSearch& fts = *fr.m_search;
    const CExtendedTokenAttributes& hit = AttributesOf(fr, entry->getType());
    const bool multilang = fts.pack().GetTypeInfo(entry->getType()).m_hasMultilangNames != 0;
    // 0xFF stands for no variant. The index is compared because the slot belongs to the type: the
    // upper city of a matched city must not take over the variant of that match.
    if (hit.m_nameVariant != 0xFF && hit.m_target == entry->m_index)
    {
        // Of the variants of one language the first is the name; the others are spellings of it that the words
        // reach too ("Merchant st" of "Merchant Street"). The first variant is the first of its language.
        return multilang && hit.m_nameVariant > 0 ? fts.nameCache().getName(entry->getMultilangOffset(), hit.m_language)
                                                  : entry->getName(fts.nameCache(), hit.m_nameVariant);
    }
    if (!multilang)
        return entry->getName(fts.nameCache(), 0);
    return fts.nameCache().getName(entry->getMultilangOffset(), fr.m_languageIndex, fr.m_keyboardId);
}

// Returns a reference into the cache, so callers copy the name before asking for the next one.
// Once kKept names are stored, further ones go through the single slot m_unkept, which the next
// such call, or one with a null entry, overwrites.
const Root::CString& LabelReads::CityName(const CFullTextSearchResult& fr, const Entry& entry)
{
    if (!entry)
        return m_unkept = Root::CString();
    const uint32_t type = entry->getType();
    for (size_t at = 0; at < m_count; ++at)
    {
        // Type and index together identify an entry, as indexes of different types may coincide.
        if (m_named[at].type == type && m_named[at].index == entry->m_index)
            return m_named[at].name;
    }
    if (m_count == kKept)
        return m_unkept = GetName(fr, entry);
    Named& named = m_named[m_count++];
    named.type = type;
    named.index = entry->m_index;
    named.name = GetName(fr, entry);
    return named.name;
}

const Root::CString& LabelReads::Language(const CFullTextSearchResult& fr, const Entry& entry)
{
    const uint8_t language = AttributesOf(fr, entry->getType()).m_language;
    // Only the last tag is kept, so entries in a row with one language convert it once. m_tagged
    // tells a stored tag from the initial state, in which m_tagLanguage means nothing yet.
    if (!m_tagged || m_tagLanguage != language)
    {
        m_tag = ConvertIsoToLanguageTagString(fr.m_search->nameCache().getLanguageIso(language));
        m_tagLanguage = language;
        m_tagged = true;
    }
    return m_tag;
}

// Puts the upper city before a built-up one, as in "Upper - City". A city that is not built-up,
// has no upper city, or shares its name with it keeps its plain name. The upper name is read in
// the language of the result, not by a matched variant.
Root::CString GetUpperCityName(const CFullTextSearchResult& fr, const Entry& city, LabelReads& reads)
{
    const Root::CString name = reads.CityName(fr, city);
    const CSearchCity* data = EntryOfType<CSearchCity>(city.get());
    if (data == nullptr || !data->isBuiltup())
        return name;
    const std::shared_ptr<CSearchCity> upper = GetUpperCity(*fr.m_search, *data);
    if (!upper)
        return name;
    const Root::CString upperName =
        fr.m_search->nameCache().getName(upper->getMultilangOffset(), fr.m_languageIndex, fr.m_keyboardId);
    return !upperName.IsEmpty() && upperName != name ? upperName + " - " + name : name;
}

void AddToSearchResult(const CFullTextSearchResult& fr, const Entry& entry, CMapSearchResult& result, LabelReads& reads)
{
    // Also ends the recursion below when a POI has no category or a category has no group.
    if (!entry)
        return;
    const SearchData::Type type = entry->getType();
    if (type == SearchData::Street)
    {
        const CSearchStreet* street = EntryOfType<CSearchStreet>(entry.get());
        // Returning here leaves both the street's name and its language unset, so a city-centre
        // placeholder does not appear as a street.
        if (street != nullptr && street->isCityCenter() && !IsPakistaniAddress(fr))
            return;
    }
    // An address point gets its language here but no name: its house number comes with the detail,
    // in AddAddressName.
    if (type == SearchData::City)
        result.m_names[type] = GetUpperCityName(fr, entry, reads);
    else if (type != SearchData::AddressPoint)
        result.m_names[type] = GetName(fr, entry);
    result.m_nameLanguages[type] = reads.Language(fr, entry);
    // A POI pulls in its category and that one its group through recursion, so a single call fills
    // all three labels.
    if (type == SearchData::Poi)
        AddToSearchResult(fr, GetParentByType(fr, entry, SearchData::PoiCategory), result, reads);
    else if (type == SearchData::PoiCategory)
    {
        if (const auto* category = dynamic_cast<const CSearchPoiCategory*>(entry.get()))
            result.m_poiCategoryId = category->data().categoryId;
        AddToSearchResult(fr, GetParentByType(fr, entry, SearchData::PoiCategoryGroup), result, reads);
    }
    else if (type == SearchData::PoiCategoryGroup)
    {
        if (const auto* group = dynamic_cast<const CSearchPoiCategoryGroup*>(entry.get()))
            result.m_poiGroupId = group->data().groupId;
    }
}

void AddAddressName(CMapSearchResult& result, const Detail& detail, const CFullTextSearchResult& fr)
{
    if (fr.m_data->getType() != SearchData::AddressPoint)
        return;
    // The cast gives null for a missing detail as well as for one of another kind; in both cases
    // the result stays as the walk left it.
    const auto* address = dynamic_cast<const CDetailAddressPoint*>(detail.get());
    if (address == nullptr)
        return;
    result.m_names[SearchData::AddressPoint] = address->m_houseNumber;
    // A match order of 0 is the exact house, any other an approximate one. The flag must be set
    // before the rank is computed, which lowers approximate addresses.
    result.m_bApproximateAddress = address->m_nMatchOrder != 0;
    result.m_position = address->getPosition();
}

void AddPostalCities(CMapSearchResult& result, const Detail& detail, const CFullTextSearchResult& fr)
{
    if (fr.m_data->getType() != SearchData::Postal)
        return;
    const auto* postal = dynamic_cast<const CDetailPostal*>(detail.get());
    // Without city names the label from the walk stays; otherwise the joined list replaces it.
    if (postal == nullptr || postal->m_cityNames.empty())
        return;
    Root::CString cities;
    for (const Root::CString& city : postal->m_cityNames)
    {
        if (!cities.IsEmpty())
            cities += kCitySeparator;
        cities += city;
    }
    result.m_names[SearchData::City] = cities;
}

// Builds the city label as upper city, closest city and matched city, dropping parts that another
// already contains. With three different cities A, B and C in those roles it reads "A, B, C".
void AddAddressCitiesAndPostal(CMapSearchResult& result, const Detail& detail, const CFullTextSearchResult& fr,
                               const WalkedEntries& walked, const IsAmericanMap& american, LabelReads& reads)
{
    Entry street;
    Library::LONGPOSITION position;
    if (fr.m_data->getType() == SearchData::AddressPoint)
    {
        // An address is placed by its detail alone, so without one no distance to a city or postal
        // address can be measured. A street uses the position of its own entry instead.
        if (!detail)
            return;
        street = walked.parent;
        position = detail->getPosition();
    }
    else if (fr.m_data->getType() == SearchData::Street)
    {
        street = fr.m_data;
        position = street->getPosition();
    }
    if (!street)
        return;
    const CFullTextSearch& fts = *fr.m_search;
    SetPostalAddress(result, fr, GetClosestPostalAddress(fts, street, position));
    // The street's cities read once for the closest, the upper one and the first.
    const std::vector<std::shared_ptr<CSearchCity>> parents = GetStreetParents(fts, *street, walked.city);
    const std::shared_ptr<CSearchCity> first = parents.empty() ? nullptr : parents.front();
    // Whether the map is American tells apart two cities or more only.
    const bool inAmerica = parents.size() > 1 && american && american(fts.pack().GetIso());
    std::shared_ptr<CSearchCity> city = GetClosestCity(parents, position, inAmerica);
    // GetClosestCity gives null for an invalid position; the street's first city then stands in.
    if (!city)
        city = first;
    if (!city)
        return;
    Root::CString cityName = reads.CityName(fr, city);
    // An upper city counts only as one of the street's cities, which are read already.
    std::shared_ptr<CSearchCity> upper = FindParentCity(parents, city->getUpperCityIdx());
    if (!upper)
        upper = first;
    Root::CString upperName = reads.CityName(fr, upper);
    Root::CString extra;
    const uint32_t matched = AttributesOf(fr, SearchData::City).m_target;
    if (matched != kNone)
    {
        // The walk stored the matched city's label here, perhaps with its upper city in it. It has
        // to be read before the end of the function overwrites it.
        extra = result.m_names[SearchData::City];
        // Suppose the closest city B is the matched one and its label is "A - B". That text
        // replaces the plain "B", the upper name "A" is then found inside it and cleared, and the
        // label stays "A - B" rather than "A, A - B".
        if (matched == city->m_index)
        {
            cityName = extra;
            extra.Clear();
        }
        // If the closest and the upper city are the same matched one, extra is empty by now, so
        // the upper name becomes empty and the city appears once.
        if (upper && matched == upper->m_index)
        {
            upperName = extra;
            extra.Clear();
        }
    }
    if (Contains(cityName, upperName) || Contains(extra, upperName))
        upperName.Clear();
    if (Contains(cityName, extra) || Contains(upperName, extra))
        extra.Clear();
    Root::CString label = upperName;
    Append(label, cityName);
    Append(label, extra);
    result.m_names[SearchData::City] = label;
}

void AddPoiPostalAddress(CMapSearchResult& result, const Detail&, const CFullTextSearchResult& fr)
{
    const uint32_t version = fr.m_search->pack().GetVersion();
    if (fr.m_data->getType() != SearchData::Poi || !IsServerData(version) || GetVersionNumber(version) < 9)
        return;
    // Follows the entry's own link rather than GetParentByType, so a street matched by the words
    // cannot replace the one the POI lies on.
    const Entry street = fr.m_data->getParent(fr.m_search->dataCache(), SearchData::Street);
    if (street)
        SetPostalAddress(result, fr, GetClosestPostalAddress(*fr.m_search, street, fr.m_data->getPosition()));
}

std::vector<std::shared_ptr<CSearchCity>> GetStreetParents(const CFullTextSearch& fts, const CTrieSearchData& street,
                                                           const Entry& known)
{
    std::vector<std::shared_ptr<CSearchCity>> cities;
    street.getParents(fts.dataCache(), SearchData::City, cities, known);
    return cities;
}

// Gives null when no parent has the index, which includes an upper city outside the street's own
// list. GetUpperCity, in contrast, reads the city from the index.
std::shared_ptr<CSearchCity> FindParentCity(const std::vector<std::shared_ptr<CSearchCity>>& parents, uint32_t index)
{
    const auto found =
        std::find_if(parents.begin(), parents.end(),
                     [index](const std::shared_ptr<CSearchCity>& parent) { return parent->m_index == index; });
    return found == parents.end() ? nullptr : *found;
}

std::shared_ptr<CSearchCity> GetUpperCity(const CFullTextSearch& fts, const CSearchCity& city)
{
    return city.getUpperCityIdx() == kNone ? nullptr : CityAt(fts, city.getUpperCityIdx());
}

// Null comes back for an invalid position or an empty list. Of cities equally far away the earlier
// one stays.
std::shared_ptr<CSearchCity> GetClosestCity(const std::vector<std::shared_ptr<CSearchCity>>& parents,
                                            const Library::LONGPOSITION& position, bool american)
{
    if (!position.IsValid())
        return nullptr;
    // The first city is nearer than the bound of every distance on Earth: alone, it needs no measuring.
    if (parents.size() == 1)
        return parents.front();
    int32_t best = INT32_MAX;
    std::shared_ptr<CSearchCity> pick;
    for (const auto& city : parents)
    {
        const auto distance = static_cast<int32_t>(Library::Geometry::HaversineDistance(position, city->getPosition()));
        bool better = distance < best;
        // On American maps being built-up outweighs distance; distance decides only between two of
        // a kind. With a plain city at 2, a built-up one at 9 and a plain one at 1, the second
        // replaces the first and the third is refused. A later built-up city at 5 would still win,
        // since best is then 9.
        if (american && pick && city->isBuiltup() != pick->isBuiltup())
            better = city->isBuiltup();
        if (better)
        {
            pick = city;
            best = distance;
        }
    }
    return pick;
}

std::vector<Entry> GetPostalAddresses(const CFullTextSearch& fts, uint32_t offset)
{
    // The indexes are read in a block of their own, so the reader is gone before the data cache is
    // asked for the entries. A failed open, seek or read counts as no addresses.
    std::vector<uint32_t> indexes;
    {
        auto reader = fts.pack().getReader();
        if (!reader || !reader->seek(ESearchPackSection::StreetPostalAddresses, offset) ||
            !reader->readCountedList(indexes))
            return {};
    }
    std::vector<Entry> addresses;
    for (const uint32_t index : indexes)
    {
        // An index without an entry is skipped, so the list can be shorter than the stored one but
        // holds no null.
        if (Entry address = fts.dataCache().getSearchType(SearchData::PostalAddress, index))
            addresses.push_back(std::move(address));
    }
    return addresses;
}

Entry GetClosestPostalAddress(const CFullTextSearch& fts, const Entry& street, const Library::LONGPOSITION& position)
{
    const CSearchStreet* data = EntryOfType<CSearchStreet>(street.get());
    // Packs below version 11 and streets with kNone as their offset yield no address, and no list
    // is read for them.
    if (data == nullptr || GetVersionNumber(fts.pack().GetVersion()) < 11 || data->getPostalAddressesOffset() == kNone)
        return nullptr;
    const std::vector<Entry> addresses = GetPostalAddresses(fts, data->getPostalAddressesOffset());
    if (addresses.empty())
        return nullptr;
    Entry best = addresses.front();
    // With nothing to measure from, the first address of the list is the answer.
    if (!position.IsValid())
        return best;
    for (const Entry& address : addresses)
    {
        if (Library::Geometry::HaversineDistance(address->getPosition(), position) <
            Library::Geometry::HaversineDistance(best->getPosition(), position))
            best = address;
    }
    return best;
}
}  // namespace Search::ResultNames
