// A small host that starts the engine's layers and prints what they find on this machine.
//
//   MorvaHost [resources-folder [data-folder]]   (defaults: ./resources and ./data)

#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"

#include <cstdio>
#include <filesystem>

namespace
{
void PrintTime()
{
    const uint32_t now = CLowTime::TimeGetCurrentTime();
    uint32_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
    CLowTime::TimeGetTime(now, year, month, day, hour, minute, second, nullptr, /*utc=*/true);
    std::printf("time: engine %u, %04u-%02u-%02u %02u:%02u:%02u UTC, zone offset %d min\n", now, year, month, day,
                hour, minute, second, CLowTime::TimeGetTimeZone());
}

void SetUpFiles(int argc, char** argv)
{
    const std::filesystem::path resources = std::filesystem::absolute(argc > 1 ? argv[1] : "resources");
    const std::filesystem::path data = std::filesystem::absolute(argc > 2 ? argv[2] : "data");
    CMorvaWritable::setupMorvaPaths({.bundle = resources.string(), .writable = data.string(), .override = ""});
    CLowIO::LowFileInitialize(resources.c_str(), "");
    std::printf("files: resources %s, data %s, %u MB free\n", resources.c_str(), data.c_str(),
                CLowIO::LowFileGetFreeDiskSpace(nullptr));
}
}  // namespace

int main(int argc, char** argv)
{
    CLowTime::TimeInitialize();
    CLowSystem::SysSetApplicationId("com.morvamaps.host");
    std::printf("MorvaMaps host\n");
    std::printf("system: %s, version %s, application %s\n", CLowSystem::SysGetPlatformName(),
                CLowSystem::SysGetPlatformOSVersion(), CLowSystem::SysGetApplicationId().c_str());
    PrintTime();
    SetUpFiles(argc, argv);
    CLowIO::LowFileDeinitialize();
    CLowTime::TimeDeinitialize();
    return 0;
}
