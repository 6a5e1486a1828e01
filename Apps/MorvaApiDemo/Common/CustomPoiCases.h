#pragma once

// The demo's custom POI step, the same in both flavours: the framework started against the answering loopback
// services, the demo's own custom POI file (Content/kiosks.json, which the application ships in its override folder
// as poi/kiosks.json) loaded, the kiosk of the run's map (DemoMaps.h) searched by its name beside it and printed
// with its position, the content unloaded and the same search finding no kiosk any more, and the framework stopped.
// Each flavour gives the calls of its own interface (CustomPoiApi) and its search (SearchCases.h).

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/SearchCases.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include <functional>
#include <string>

namespace MorvaApiDemo
{
struct CustomPoiApi
{
    // The content of the file (a path of the engine's file layer) loaded and kept; false when it did not load.
    std::function<bool(const std::string& path)> load;
    // The content kept taken off the maps and out of the search.
    std::function<void()> unload;
};

void RunCustomPoiStep(const StepRun& step, const DemoServers& servers, const Framework& framework,
                      const CustomPoiApi& content, const SearchApi& search);
}  // namespace MorvaApiDemo
