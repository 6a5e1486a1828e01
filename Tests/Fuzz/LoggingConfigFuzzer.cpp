// Feeds arbitrary text to the log manager as its "logging.json" and logs through what it configured: loading must
// keep or replace loggers without crashing, and the appenders it made must take messages of every level.
#include "Fuzz/Support/FuzzRoots.h"

#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"

namespace
{
// Its file appenders write below this folder of the writable root.
constexpr const char* kFolder = "logging";
constexpr const char* kSources[] = {"SDK/Library/Source/File/CFile.cpp", "SDK/Routing/Source/CRouter.cpp",
                                    "Application/Main.cpp"};
constexpr Root::ELogLevel kLevels[] = {Root::ELogLevel::Trace, Root::ELogLevel::Debug, Root::ELogLevel::Info,
                                       Root::ELogLevel::Warn, Root::ELogLevel::Error};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    MorvaFuzz::WriteFile(roots.Writable(std::string(kFolder) + "/logging.json"), data, size);
    {
        Root::CLogManager manager;
        manager.Initialize(kFolder);
        for (const char* source : kSources)
        {
            const std::shared_ptr<Root::CLogger> logger = manager.GetLoggerByFilePath(source);
            for (const Root::ELogLevel level : kLevels)
                logger->LogMessage("fuzz message %d\n", level, source, 42, "LLVMFuzzerTestOneInput");
        }
    }
    // The log files of this run go, so that no run appends to another's.
    roots.ClearWritable();
    return 0;
}
