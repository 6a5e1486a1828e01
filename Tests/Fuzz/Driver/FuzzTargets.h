#pragma once
// The fuzz targets of the one fuzzing program (Tests/Fuzz/CMakeLists.txt writes the table). Each target is that
// program run under the target's name, through a link beside it: libFuzzer's entry points pick the target by the
// name the program was started as.
#include <cstddef>
#include <cstdint>

namespace MorvaFuzz
{
struct TFuzzTarget
{
    const char* name;
    int (*testOneInput)(const uint8_t* data, size_t size);
    // Null where the target needs nothing before its first input.
    int (*initialize)(int* argc, char*** argv);
    // The target reads settings or data folders: the settings store starts before its first input.
    bool startsSettings;
};

extern const TFuzzTarget kFuzzTargets[];
extern const size_t kFuzzTargetCount;
}  // namespace MorvaFuzz
