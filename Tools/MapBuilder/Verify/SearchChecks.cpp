/*
 * Opens the search index stored with a built map and compares it with an index built anew in
 * memory from the same network, centres and POIs. For each of four types of entry it first
 * compares the number of entries, then searches the stored index for each expected name. A name
 * counts as found only when its words each reach an entry of the right type. An index that cannot
 * be opened is one failure and ends the check.
 */
#include "MapBuilder/Verify/SearchChecks.h"

#include "MapBuilder/Output/SearchIndexFile.h"
#include "MapReader/Source/MapReader/MapFileBundle/MapFileBundle.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <memory>
#include <string>
#include <vector>

namespace MapBuilder
{
namespace
{
namespace Type = Search::SearchData;

// Whether every word of the name reaches an entry of the type.
bool Finds(Search::CFullTextSearch& search, const std::string& name, Type::Type type)
{
    // The name is put in upper case and then split at the search's own delimiters, and the search
    // is given the separate words.
    std::vector<Root::CString> words;
    Search::StringUtils::getTokens(Search::StringUtils::toUpperAscii(Root::CString(name)), words,
                                   Search::StringUtils::TOKEN_DELIMITERS_CSTRING);
    Search::CFTSearchTask task(Search::CSearchRequest(Root::CString(name) + " "));
    Search::CTokenSearchResults results;
    search.SearchTrie(task, words, Search::CFullTextSearch::Exact, results);
    for (const Search::CTrieDataContainerUnion& hits : results.m_wordHits)
    {
        // Hits of another type do not count: if one word of a street's name reaches only POIs, the
        // street is not found.
        if (hits[type].empty())
            return false;
    }
    return true;
}

// The entries of a type, and the names a word finds them by (not every POI category has one).
void CheckEntries(Verification& verification, Search::CFullTextSearch& search, const SearchIndexContent& expected,
                  Type::Type type, const char* what, const std::vector<std::string>& names)
{
    // The counts come from the entries on both sides, not from the list of names, because an entry
    // can be without a name.
    const uint32_t stored = search.dataCache().getEntryCount(type);
    const size_t built = expected.builder.Index().entries[type].size();
    if (stored != built)
        verification.Fail("the search index holds " + std::to_string(stored) + " " + what + ", not the build's " +
                          std::to_string(built));
    // Runs even when the counts differ, so the failures also tell which names are missing.
    for (const std::string& name : names)
    {
        if (!Finds(search, name, type))
            verification.Fail(std::string("the search index does not find the ") + what + " " + name);
    }
}
}  // namespace

void CheckSearchIndex(Verification& verification)
{
    // A map may come without a search index; one that the build wrote must open and hold it all.
    if (!verification.map.folder.files.files.contains(MapWriter::EMapFileKind::Fts))
        return;
    // Declared outside the try block because the checks after it use it.
    std::shared_ptr<Search::CFullTextSearch> search;
    try
    {
        search = Search::CFullTextSearch::Open(
            MapReader::MapFileBundle(MapReader::CSDKMapReader::Services(), verification.iso).GetFileHandle(MfpFtsFile),
            verification.iso);
    }
    catch (const Search::pack_error& error)
    {
        // Only a refused index is caught here, to give its reason; other exceptions pass on to the
        // caller.
        verification.Fail(std::string("the search index is refused: ") + error.GetReason());
        return;
    }
    // Supplies both sides of what follows: the builder's entries for the counts and the lists of
    // names for the searches.
    const SearchIndexContent expected =
        BuildSearchIndex(verification.network, verification.centres, verification.pois, verification.map, {});
    // The type, the word for the messages and the list of names must belong together in each call;
    // nothing in CheckEntries would notice a mix-up as such.
    CheckEntries(verification, *search, expected, Type::City, "cities", expected.cities);
    CheckEntries(verification, *search, expected, Type::Street, "streets", expected.streets);
    CheckEntries(verification, *search, expected, Type::PoiCategory, "POI categories", expected.categories);
    CheckEntries(verification, *search, expected, Type::Poi, "POIs", expected.pois);
}
}  // namespace MapBuilder
