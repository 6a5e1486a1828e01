#pragma once

#include "Library/Source/File/CCustomDecoder.h"
#include "Library/Source/File/IDictProvider.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "Support/Samples/CompressedFixtures.h"

#include <atomic>
#include <memory>

typedef struct ZSTD_DDict_s ZSTD_DDict;

// Pieces shared by the map-file tests: a custom codec, a Zstandard dictionary and the content they use.
namespace MorvaTest
{
// The custom codec of the tests: every byte XOR 0x5A, behind the marker byte 'X'.
Bytes XorEncode(const Bytes& plain);

class CXorDecoder : public Library::CCustomDecoder
{
public:
    bool Decode(void* dst, unsigned int* dstLength, void* src, unsigned int srcLength) override;
    std::atomic<int> m_nCalls{0};
};

// A trained dictionary (with its id) over text like SampleText's.
const Bytes& SampleDictionary();

struct ZstdDictionaryDeleter
{
    void operator()(ZSTD_DDict* dictionary) const;
};
using ZstdDictionaryPtr = std::unique_ptr<ZSTD_DDict, ZstdDictionaryDeleter>;
ZstdDictionaryPtr DigestDictionary(const Bytes& dictionary);

// Loads folder/name + ".dict" and digests it, as the map folder's provider does; null when there is none.
class CFolderDictProvider : public Library::IDictProvider
{
public:
    explicit CFolderDictProvider(std::string folder) : m_strFolder(std::move(folder)) {}
    Library::CFuture<ZSTD_DDict*> Provide(const Root::CString& name) override;

private:
    std::string m_strFolder;
};

struct MapFileCase
{
    const char* name;
    MapWriter::EMapFileTag tag;
    bool jp2 = false;
    bool dictionary = false;
    bool custom = false;  // MapC: block 1 goes through the XOR codec
};

// One writer per case: every tag, MAP4 in both image containers, MAP5 with and without a dictionary.
const std::vector<MapFileCase>& AllMapFileCases();
MapWriter::MapFileWriter MakeWriter(const MapFileCase& fileCase, const Bytes& content, uint32_t blockLength);
}  // namespace MorvaTest
