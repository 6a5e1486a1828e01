/*
 * Binds the custom POI step to the JSON POI provider: load creates a provider and unload lets it
 * go, both through one shared slot that outlives this function.
 */
#include "MorvaApiDemo/Cpp/CustomPoiStep.h"

#include "MorvaApiDemo/Common/CustomPoiCases.h"
#include "MorvaApiDemo/Cpp/SearchStep.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/CustomContent/JSONPoiProvider.h"

#include <memory>

namespace MorvaApiDemo
{
void LoadAndFindCustomPois(const StepRun& step, const DemoServers& servers)
{
    // The outer pointer makes both lambdas, and their copies, see the same provider.
    auto kept = std::make_shared<std::shared_ptr<Morva::CustomContent::JSONPoiProvider>>();
    CustomPoiApi content;
    content.load = [kept](const std::string& path)
    {
        *kept = Morva::CustomContent::JSONPoiProvider::Create(path);
        return *kept != nullptr;
    };
    content.unload = [kept]
    {
        // Unloading after a failed load, or twice, does nothing.
        if (*kept)
            (*kept)->Unload();
        kept->reset();
    };
    RunCustomPoiStep(step, servers, CppFramework(), content, CppSearchApi());
}
}  // namespace MorvaApiDemo
