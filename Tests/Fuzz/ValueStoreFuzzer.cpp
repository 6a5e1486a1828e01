// Feeds arbitrary bytes to the stored values as their file (the plain values and the secrets share the format): a
// damaged file reads as what it holds or as empty, and the next change writes a file that reads back the same.
#include "Fuzz/Support/FuzzRoots.h"

#include "PAL/System/CMorvaUserDefaults.h"
#include "PAL/System/CValueStore.h"

#include <cstdlib>

namespace
{
constexpr const char* kKeys[] = {"volume", "Library::ESetting::OnlineAccessToken", "", "fuzz"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = MorvaFuzz::CFuzzRoots::Get().Writable(CMorvaUserDefaults::ValuesFile);
    MorvaFuzz::WriteFile(path, data, size);
    CValueStore store(path);
    if (!store.Set("fuzz", "written"))
        std::abort();

    const CValueStore reread(path);
    for (const char* key : kKeys)
    {
        if (reread.Get(key) != store.Get(key))
            std::abort();
    }
    return 0;
}
