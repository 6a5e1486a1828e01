/*
 * Supplies the codecs, dictionaries and file variants that the map-file tests share. MakeWriter
 * turns a row of AllMapFileCases into a writer and adds SampleDictionary or XorEncode where the
 * row asks for it. On the reading side CXorDecoder undoes the XOR codec, and DigestDictionary
 * prepares dictionaries, both for direct use and for CFolderDictProvider, which loads them from
 * disk.
 */
#include "MapFileTestKit.h"

#include "Library/Source/File/CFile.h"

#include <zstd.h>

#include <cstring>

namespace MorvaTest
{
using MapWriter::EMapFileTag;
using MapWriter::MapFileWriter;

namespace
{
constexpr unsigned char kXorMarker = 'X';
constexpr unsigned char kXorKey = 0x5A;
}  // namespace

// The bytes "AB" become 'X', 0x1B, 0x18; empty input gives the marker alone.
Bytes XorEncode(const Bytes& plain)
{
    Bytes packed{kXorMarker};
    for (unsigned char byte : plain)
        packed.push_back(byte ^ kXorKey);
    return packed;
}

// On entry dstLength holds the room in dst, on success the number of bytes written. Refused calls
// count in m_nCalls too.
bool CXorDecoder::Decode(void* dst, unsigned int* dstLength, void* src, unsigned int srcLength)
{
    ++m_nCalls;
    const auto* packed = static_cast<const unsigned char*>(src);
    // The zero test comes first: it guards packed[0] and keeps srcLength - 1 from wrapping.
    if (srcLength == 0 || packed[0] != kXorMarker || srcLength - 1 > *dstLength)
        return false;
    auto* out = static_cast<unsigned char*>(dst);
    for (unsigned int i = 1; i < srcLength; ++i)
        out[i - 1] = packed[i] ^ kXorKey;
    *dstLength = srcLength - 1;
    return true;
}

const Bytes& SampleDictionary()
{
    static const Bytes dictionary = []
    {
        std::vector<Bytes> samples;
        for (uint32_t seed = 100; seed < 300; ++seed)
            samples.push_back(SampleText(512, seed));
        return ZstdTrainDictionary(samples);
    }();
    return dictionary;
}

void ZstdDictionaryDeleter::operator()(ZSTD_DDict* dictionary) const
{
    ZSTD_freeDDict(dictionary);
}

ZstdDictionaryPtr DigestDictionary(const Bytes& dictionary)
{
    // ZSTD_createDDict copies the bytes, so the digest may outlive the vector it was made from.
    return ZstdDictionaryPtr(ZSTD_createDDict(dictionary.data(), dictionary.size()));
}

Library::CFuture<ZSTD_DDict*> CFolderDictProvider::Provide(const Root::CString& name)
{
    const std::vector<uint8_t> bytes =
        Library::CFile::GetFileContents(Root::CFilePath((m_strFolder + "/" + name.GetBuffer() + ".dict").c_str()));
    // release() gives the digest away as a raw pointer, which ZstdDictionaryDeleter no longer
    // frees.
    return Library::MakeReadyFuture(bytes.empty() ? nullptr : DigestDictionary(bytes).release());
}

const std::vector<MapFileCase>& AllMapFileCases()
{
    static const std::vector<MapFileCase> cases = {
        {"Map1", EMapFileTag::Map1},
        {"Map2", EMapFileTag::Map2},
        {"Map3", EMapFileTag::Map3},
        {"Map4Codestream", EMapFileTag::Map4},
        {"Map4Jp2", EMapFileTag::Map4, /*jp2=*/true},
        {"Map5", EMapFileTag::Map5},
        {"Map5Dictionary", EMapFileTag::Map5, false, /*dictionary=*/true},
        {"MapCLzma", EMapFileTag::MapC},
        {"MapCCustom", EMapFileTag::MapC, false, false, /*custom=*/true},
    };
    return cases;
}

MapFileWriter MakeWriter(const MapFileCase& fileCase, const Bytes& content, uint32_t blockLength)
{
    MapFileWriter writer(fileCase.tag, blockLength);
    writer.SetContent(content).UseJp2Files(fileCase.jp2);
    if (fileCase.dictionary)
        writer.SetDictionary(SampleDictionary());
    // Has an effect only when the content is longer than one block.
    if (fileCase.custom)
        writer.SetCustomBlocks({1}, XorEncode);
    return writer;
}
}  // namespace MorvaTest
