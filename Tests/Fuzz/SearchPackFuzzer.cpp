// Feeds arbitrary bytes to the search index of a map, with one to four request words: the pack is refused with a
// reason or opened, and its trie is walked by the exact and the fuzzy lookup of the words, its records, parents
// and names are read, and the words' hits are joined into results; nothing reads past the pack, sizes an
// allocation from a lying count, or hangs.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/SearchInput.h"

#include "Library/Source/File/CFile.h"
#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include <list>
#include <memory>

namespace
{
namespace Type = Search::SearchData;

void ReadEntries(Search::CFullTextSearch& search)
{
    const Search::CTrieDataCache& cache = search.dataCache();
    for (uint32_t type = 0; type < Type::kTypeCount; ++type)
    {
        for (uint32_t index = 0; index < 4; ++index)
        {
            const auto entry = cache.getSearchType(static_cast<Type::Type>(type), index);
            if (!entry)
                break;
            entry->getName(search.nameCache(), 0);
            entry->getPosition();
            for (uint32_t parent = 0; parent < Type::kTypeCount; ++parent)
            {
                std::vector<std::shared_ptr<Search::CTrieSearchData>> parents;
                entry->getParents(cache, static_cast<Type::Type>(parent), parents);
            }
        }
    }
}

void SearchWords(const std::shared_ptr<Search::CFullTextSearch>& search, const MorvaFuzz::SearchInput& input,
                 Search::CFullTextSearch::Method method)
{
    std::vector<Root::CString> words;
    Root::CString text;
    for (const std::string& word : input.words)
    {
        text += Root::CString(word.c_str()) + " ";
        words.push_back(Search::StringUtils::toUpperAscii(Root::CString(word.c_str())));
    }
    if (!input.inputEnds)
        text += "x";
    Search::CSearchRequest request(text);
    request.SetMaxResults(5);
    Search::CFTSearchTask task(request);
    auto results = std::make_shared<Search::CTokenSearchResults>(search);
    results->m_languageIndex = 0;
    search->SearchTrie(task, words, method, *results);
    std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{results};
    std::vector<std::list<Search::CFullTextSearchResult>> found(1);
    Search::CFullTextSearch::CombineTokenSearchResults(task, perMap, found);
    for (const Search::CFullTextSearchResult& result : found[0])
        result.m_data->getName(search->nameCache(), result.GetAttributes().m_nameVariant);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::SearchInput input = MorvaFuzz::SearchInput::Parse(data, size);
    if (input.words.empty())
        return 0;
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    MorvaFuzz::WriteFile(roots.Writable("mco.fts"), input.pack, input.packSize);
    auto file = std::make_shared<Library::CFile>();
    if (!file->Open(roots.Writable("mco.fts").c_str(), Library::CFile::EAccessMode::Read).IsSuccess())
        return 0;
    std::shared_ptr<Search::CFullTextSearch> search;
    try
    {
        search = Search::CFullTextSearch::Open(file, Library::CIso("mco"));
    }
    catch (const Search::pack_error&)
    {
        return 0;
    }
    ReadEntries(*search);
    SearchWords(search, input, Search::CFullTextSearch::Exact);
    SearchWords(search, input, Search::CFullTextSearch::Fuzzy);
    return 0;
}
