#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Context/Context.h"

#include <system_error>

namespace MorvaApiDemo
{
namespace
{
// The program's own folder, where the build lays the application out.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}
}  // namespace

void StartAndStop(const StepRun& step, const DemoServers& servers)
{
    const std::filesystem::path folder = ProgramFolder();
    Framework framework{
        [resources = folder / "MorvaMaps.bundle", overrides = folder / "MorvaOverride"](
            const char* appKey, const char* appSecret, std::function<void(long result)> started)
        {
            Morva::Context::Initialize(appKey, appSecret, resources, overrides,
                                       [started = std::move(started)](Morva::ContextInitResult result)
                                       { started(static_cast<long>(result)); });
        },
        [] { Morva::Context::Deinitialize(); }, folder / "MorvaMaps.bundle", folder / "MorvaOverride"};
    RunStartCases(step, servers, framework);
}
}  // namespace MorvaApiDemo
