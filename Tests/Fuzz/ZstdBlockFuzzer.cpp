// Feeds arbitrary bytes to the decompressor as a block of a "MAP5" map file (a Zstandard frame, with or without
// the file's dictionary), the way the map reader decodes one with the dictionary its provider gave.
#include "Fuzz/Support/BlockInput.h"
#include "Fuzz/Support/ZstdFuzzDictionary.h"

#include <zstd.h>

#include <memory>

namespace
{
// Freed at exit.
struct DictionaryDeleter
{
    void operator()(ZSTD_DDict* dictionary) const { ZSTD_freeDDict(dictionary); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<ZSTD_DDict, DictionaryDeleter> s_dictionary(
        ZSTD_createDDict(MorvaFuzz::ZstdFuzzDictionary().data(), MorvaFuzz::ZstdFuzzDictionary().size()));
    MorvaFuzz::DecodeAsMapBlock(Library::TFileMapCompression::ModeZstd, data, size, s_dictionary.get());
    return 0;
}
