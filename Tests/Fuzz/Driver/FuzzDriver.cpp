// libFuzzer's entry points for every target of the one fuzzing program: the target is the one named like the link
// the program was started through (JsonFuzzer → the JsonFuzzer target).
#include "Fuzz/Driver/FuzzTargets.h"
#include "Fuzz/Support/FuzzSettings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
const MorvaFuzz::TFuzzTarget* g_target = nullptr;

const char* BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

const MorvaFuzz::TFuzzTarget* TargetNamed(const char* name)
{
    for (size_t i = 0; i < MorvaFuzz::kFuzzTargetCount; ++i)
        if (std::strcmp(MorvaFuzz::kFuzzTargets[i].name, name) == 0)
            return &MorvaFuzz::kFuzzTargets[i];
    return nullptr;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* name = BaseName((*argv)[0]);
    g_target = TargetNamed(name);
    if (!g_target)
    {
        std::fprintf(stderr, "fuzz: '%s' names no fuzz target; start the program through a target's link, such as %s\n",
                     name, MorvaFuzz::kFuzzTargets[0].name);
        std::exit(2);
    }
    if (g_target->startsSettings)
        MorvaFuzz::StartSettings();
    return g_target->initialize ? g_target->initialize(argc, argv) : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_target->testOneInput(data, size);
}
