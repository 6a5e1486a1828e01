#pragma once

#include "Library/Source/File/CFile.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Search/SearchPackFile.h"
#include "MapWriter/Search/SearchTrie.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchPack.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest
{
// A plain file that records the position and size of every read through Read, from any thread.
//
//   auto file = MorvaTest::OpenWrittenFile<MorvaTest::ReadCountingFile>(roots, "mco.fts", bytes);
//   ... look a word up ...
//   EXPECT_EQ(file->TakeReads().size(), 3u);
class ReadCountingFile : public Library::CFile
{
public:
    using ReadAt = std::pair<uint32_t, uint32_t>;  // position, size

    Library::CReadState Read(void* buffer, unsigned int size, unsigned int* bytesRead) override
    {
        const uint32_t position = GetPosition();
        {
            std::lock_guard lock(m_mutex);
            m_reads.emplace_back(position, size);
        }
        return CFile::Read(buffer, size, bytesRead);
    }

    // The reads since the last call.
    std::vector<ReadAt> TakeReads()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_reads, {});
    }

private:
    std::mutex m_mutex;
    std::vector<ReadAt> m_reads;
};

// The bytes written as name below the writable root and opened for reading as a plain file of type TFile.
template <class TFile = Library::CFile>
std::shared_ptr<TFile> OpenWrittenFile(const ScopedMorvaRoots& roots, const std::string& name,
                                       const MapWriter::Bytes& bytes)
{
    roots.Folder().WriteFile("data/" + name, std::string(bytes.begin(), bytes.end()));
    auto file = std::make_shared<TFile>();
    EXPECT_TRUE(file->Open(roots.Writable(name).c_str(), Library::CFile::EAccessMode::Read).IsSuccess()) << name;
    return file;
}

// Trie options of a format, with labels or without (set field by field: g++ 12 asks designated initializers for
// every member).
inline MapWriter::SearchTrieOptions TrieOptions(MapWriter::ESearchTrieFormat format, bool labels = true)
{
    MapWriter::SearchTrieOptions options;
    options.format = format;
    options.labels = labels;
    return options;
}

// A pack of just a trie over the words, of version 11 in the client format and server 11 in the server format.
inline MapWriter::SearchPackFile TriePack(const std::vector<MapWriter::SearchTrieWord>& words,
                                          const MapWriter::SearchTrieOptions& options)
{
    MapWriter::SearchPackFile pack;
    pack.version = options.format == MapWriter::ESearchTrieFormat::Server ? 0x1000000B : 11;
    pack.sections[MapWriter::kSearchTrieSection] = MapWriter::EncodeSearchTrie(words, options).bytes;
    return pack;
}

// The search data types by number, as the tests name them.
inline constexpr const char* kSearchTypeNames[] = {"country",        "postal", "city",     "street", "address",
                                                   "postal address", "group",  "category", "poi"};

// A trie word whose own records are the street records [first, first + count).
inline MapWriter::SearchTrieWord StreetWord(std::u32string word, uint32_t first, uint32_t count = 1)
{
    MapWriter::SearchTrieWord entry{std::move(word), {}};
    entry.records[Search::SearchData::Street] = {first, count};
    return entry;
}

// The trie formats, for tests run in both.
inline const auto kBothTrieFormats =
    ::testing::Values(MapWriter::ESearchTrieFormat::Client, MapWriter::ESearchTrieFormat::Server);
inline std::string TrieFormatName(const ::testing::TestParamInfo<MapWriter::ESearchTrieFormat>& info)
{
    return info.param == MapWriter::ESearchTrieFormat::Client ? "Client" : "Server";
}

// Writes search packs into fresh roots of the file layer and opens them.
//
//   std::unique_ptr<Search::CSearchPack> pack = OpenPack(pack);
class SearchPackFixture : public ::testing::Test
{
protected:
    template <class TFile = Library::CFile> std::shared_ptr<TFile> WritePack(const MapWriter::SearchPackFile& pack)
    {
        return OpenWrittenFile<TFile>(m_roots, "mco.fts", MapWriter::EncodeSearchPack(pack));
    }
    std::unique_ptr<Search::CSearchPack> OpenPack(const MapWriter::SearchPackFile& pack)
    {
        return Search::CSearchPack::Open(WritePack(pack), Library::CIso("mco"));
    }

    ScopedMorvaRoots m_roots;
};
}  // namespace MorvaTest
