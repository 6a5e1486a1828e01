/*
 * Prints the demo's fixed values in the step's text form and finishes at once, without starting
 * the framework.
 */
#include "MorvaApiDemo/Cpp/ValuesStep.h"

#include "MorvaApiDemo/Common/DemoValues.h"

#include <ctime>

namespace MorvaApiDemo
{
void ShowValues(const StepRun& step)
{
    const std::time_t departure =
        std::chrono::duration_cast<std::chrono::seconds>(DepartureTime().time_since_epoch()).count();
    std::tm utc{};
    gmtime_r(&departure, &utc);
    // A tm counts years from 1900 and months from 0, so 124 and 0 are printed as 2024 and 1.
    step.Print("departure time " + DescribeTime({utc.tm_year + 1900L, utc.tm_mon + 1L, utc.tm_mday, utc.tm_hour,
                                                 utc.tm_min, utc.tm_sec}));
    step.Print("route colour " + DescribeColor(RouteColor()));
    step.Print("no colour " + DescribeColor(Morva::Color{}));
    step.Print("marker picture " + DescribeImage(*MarkerPicture()));
    step.Finish();
}
}  // namespace MorvaApiDemo
