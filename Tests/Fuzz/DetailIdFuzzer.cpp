// Hands a result id of any content to the detail dispatch over two written search indexes (the sample of Monaco in
// the client and the server layouts): every type, parent, index, map and word list gives a detail, an empty
// answer or a failed future, never a throw into the caller, a read past the index or a future that never ends.
#include "Fuzz/Support/DetailIdInput.h"
#include "Fuzz/Support/FuzzRoots.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapWriter/Search/SearchTrie.h"
#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"
#include "Support/Search/SearchSamples.h"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace
{
std::shared_ptr<Search::CFullTextSearch> OpenWritten(const char* code, const MapWriter::Bytes& pack)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    const std::string path = roots.Writable(std::string(code) + ".fts");
    MorvaFuzz::WriteFile(path, pack.data(), pack.size());
    auto file = std::make_shared<Library::CFile>();
    if (!file->Open(path.c_str(), Library::CFile::EAccessMode::Read).IsSuccess())
        std::abort();
    return Search::CFullTextSearch::Open(file, Library::CIso(code));
}

const Search::SearchMaps& Maps()
{
    static const Search::SearchMaps maps = []
    {
        Library::CThreadPoolManager::Initialize();
        return Search::SearchMaps{
            OpenWritten("mco", MorvaTest::SampleMonacoPack()),
            OpenWritten("srv", MorvaTest::SampleMonacoPack(0x1000000B, MapWriter::ESearchTrieFormat::Server))};
    }();
    return maps;
}

const char* MapCode(uint8_t map)
{
    switch (map)
    {
    case 0:
        return "";
    case 1:
        return "mco";
    case 2:
        return "srv";
    default:
        return "xyz";
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Search::SearchMaps& maps = Maps();
    const MorvaFuzz::DetailIdInput input = MorvaFuzz::DetailIdInput::Parse(data, size);
    auto id = std::make_shared<Search::COfflineSearchResultId>();
    id->m_type = input.type;
    id->m_parentType = input.parentType;
    id->m_entryIndex = input.entryIndex;
    id->m_parentIndex = input.parentIndex;
    if (*MapCode(input.map) != 0)
        id->m_iso = Library::CIso(MapCode(input.map));
    for (const std::string& word : input.words)
        id->m_matchedWords.emplace_back(word.c_str());
    Search::CDetailRequest request(id, Library::LONGPOSITION(input.position[0], input.position[1]));
    request.SetBoundary(
        Library::LONGRECT(input.boundary[0], input.boundary[1], input.boundary[2], input.boundary[3]));

    Library::CFuture<Search::CGeocoderDetailResult> detail;
    try
    {
        detail = Search::CDetailParser::Parse(request, maps);
    }
    catch (...)
    {
        std::abort();  // a throw into the caller
    }
    if (detail.WaitFor(std::chrono::seconds(10)) != Library::EFutureStatus::Ready)
        std::abort();
    return 0;
}
