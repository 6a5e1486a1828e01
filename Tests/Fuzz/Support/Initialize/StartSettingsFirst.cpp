// Linked into the targets that read settings or data folders: starts the settings store before the first input.
#include "Fuzz/Support/FuzzSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MorvaFuzz::StartSettings();
    return 0;
}
