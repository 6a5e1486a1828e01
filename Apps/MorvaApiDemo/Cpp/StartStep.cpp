/*
 * Wraps Morva::Context's start and stop in a Framework, which the start cases here run and the
 * trip and voice steps pass on to theirs.
 */
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "MorvaApiDemo/Cpp/ProgramFolder.h"

#include "Core/Context/Context.h"

namespace MorvaApiDemo
{
Framework CppFramework()
{
    const std::filesystem::path folder = ProgramFolder();
    // The lambda owns copies of both paths, because it is called after this function and its
    // folder are gone.
    return {[resources = folder / "MorvaMaps.bundle", overrides = folder / "MorvaOverride"](
                const char* appKey, const char* appSecret, std::function<void(long result)> started)
            {
                Morva::Context::Initialize(appKey, appSecret, resources, overrides,
                                           [started = std::move(started)](Morva::ContextInitResult result)
                                           { started(static_cast<long>(result)); });
            },
            [] { Morva::Context::Deinitialize(); }, folder / "MorvaMaps.bundle", folder / "MorvaOverride"};
}

void StartAndStop(const StepRun& step, const DemoServers& servers)
{
    RunStartCases(step, servers, CppFramework());
}
}  // namespace MorvaApiDemo
