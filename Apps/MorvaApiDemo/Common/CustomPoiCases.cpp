/*
 * Drives the step through a chain of callbacks: load the file, search, ask for the position of the
 * result, unload, search again, stop. Each link starts the next one from its own callback, and a
 * link that fails goes to End with its reason instead. One shared CustomPoiRun is captured along
 * the way and lives as long as a callback still holds it. The first search has to find the kiosk
 * before the unload, or the second one finding nothing would prove nothing.
 */
#include "MorvaApiDemo/Common/CustomPoiCases.h"

#include "MorvaApiDemo/Common/DemoMaps.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace MorvaApiDemo
{
namespace
{
constexpr const char* kFile = "poi/kiosks.json";
// Compared with the kind of each result, so it must stay the text that the search interface gives
// for such a result.
constexpr const char* kCustomPoi = "custom POI";

// The run's map's kiosk, of the file's kiosks in its country.
const DemoKiosk& Kiosk()
{
    return TheMap().kiosk;
}

// Copies of what the caller passed by reference: the callbacks may run after RunCustomPoiStep has
// returned.
struct CustomPoiRun
{
    StepRun step;
    Framework framework;
    CustomPoiApi content;
    SearchApi search;
};
using Run = std::shared_ptr<CustomPoiRun>;

std::string Written(Degrees at)
{
    char text[64];
    // Five decimals are about a metre of latitude: {43.7450, 7.4350} becomes "43.74500, 7.43500".
    std::snprintf(text, sizeof text, "%.5f, %.5f", at.latitude, at.longitude);
    return text;
}

void End(const Run& run, const std::string& failure)
{
    StopAndFinish(run->step, run->framework, failure);
}

// The first custom POI among the results; nothing when there is none.
std::optional<std::size_t> FirstCustomPoi(const std::vector<FoundResult>& results)
{
    const auto found = std::find_if(results.begin(), results.end(),
                                    [](const FoundResult& result) { return result.kind == kCustomPoi; });
    // The distance from the beginning is the index in the result list, which Find passes on to
    // position(): with the custom POI third in the list it is 2.
    return found == results.end() ? std::nullopt : std::optional<std::size_t>(found - results.begin());
}

void SearchAgainUnloaded(const Run& run)
{
    // Unloaded before the search, which repeats the name and the place of the one in Find, so that
    // the content is the only difference. Results of other kinds may still come back; only a
    // custom POI fails the step.
    run->content.unload();
    run->search.search(Kiosk().name, Kiosk().searchedAround,
                       [run](std::vector<FoundResult> results, std::string failure)
                       {
                           if (!failure.empty())
                               return End(run, failure);
                           if (FirstCustomPoi(results))
                               return End(run, std::string("\"") + Kiosk().name + "\" is found after the unload");
                           run->step.Print(std::string("unloaded: \"") + Kiosk().name + "\" finds no custom POI");
                           End(run, {});
                       });
}

void Find(const Run& run)
{
    run->search.search(Kiosk().name, Kiosk().searchedAround,
                       [run](std::vector<FoundResult> results, std::string failure)
                       {
                           if (!failure.empty())
                               return End(run, failure);
                           const std::optional<std::size_t> kiosk = FirstCustomPoi(results);
                           if (!kiosk)
                               return End(run, std::string("no custom POI was found for \"") + Kiosk().name + "\"");
                           // Copied because the results belong to this callback, while the label
                           // is printed from the next one.
                           const std::string label = results[*kiosk].label;
                           // The index counts in the list just delivered, so the second search
                           // waits until the position has been answered.
                           run->search.position(*kiosk,
                                                [run, label](std::optional<Degrees> at, std::string failure)
                                                {
                                                    if (!failure.empty())
                                                        return End(run, failure);
                                                    // A missing position is no failure: the line says so
                                                    // and the step goes on.
                                                    run->step.Print(std::string("\"") + Kiosk().name + "\" around " +
                                                                    Written(Kiosk().searchedAround) + ": " + label +
                                                                    " [" + kCustomPoi + "] " +
                                                                    (at ? "at " + Written(*at) : "with no position"));
                                                    SearchAgainUnloaded(run);
                                                });
                       });
}
}  // namespace

void RunCustomPoiStep(const StepRun& step, const DemoServers& servers, const Framework& framework,
                      const CustomPoiApi& content, const SearchApi& search)
{
    const Run run = std::make_shared<CustomPoiRun>(CustomPoiRun{step, framework, content, search});
    StartWithTheServerAnswering(step, servers, framework,
                                [run]
                                {
                                    // The load answers directly with its result, so the search can
                                    // follow at once without a callback.
                                    if (!run->content.load(kFile))
                                        return End(run, std::string(kFile) + " did not load");
                                    run->step.Print(std::string("loaded ") + kFile);
                                    Find(run);
                                });
}
}  // namespace MorvaApiDemo
