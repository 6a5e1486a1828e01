// Feeds arbitrary bytes to the map-file reader as a file: it must refuse or read them without crashing, hanging
// or caching a block it could not decode.
#include "Fuzz/Support/FuzzRoots.h"
#include "Fuzz/Support/MapReaderWalk.h"

#include "Library/Source/File/CFileMapReaderMT.h"

namespace
{
constexpr const char* kFileName = "input.map";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MorvaFuzz::WriteFile(MorvaFuzz::CFuzzRoots::Get().Writable(kFileName), data, size);
    Library::CDataBlockCache cache(8);
    MorvaFuzz::CCopyDecoder decoder;
    Library::CFileMapReaderMT reader(cache);
    reader.m_pCustomDecoder = &decoder;
    if (reader.Open(kFileName, Library::CFile::EAccessMode::Read).IsSuccess())
        MorvaFuzz::WalkMapReader(reader, cache, MorvaFuzz::HeaderBlockLength(data));
    return 0;
}
