// Feeds arbitrary text to the time-domain reader: checked, parsed and evaluated at times across a year, never a
// crash or a hang; a text that passes the check evaluates alike through its parsed form.
#include "MapReader/Source/MapReader/MMFMapTimes.h"
#include "Root/Source/String/CString.h"

#include <cstdlib>
#include <string>

namespace
{
// Engine times: a winter night, a spring Sunday, a summer noon, the last second of a year.
constexpr int32_t kTimes[] = {757382400, 764992800, 773064000, 788918399};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Root::CString text(std::string(reinterpret_cast<const char*>(data), size));
    MapReader::CMMFMapTimes parsed;
    parsed.ParseDayLightInterval(text);
    parsed.GetFuzzyDomain();

    Root::CString cleaned = text;
    const bool accepted = MapReader::CMMFMapTimes::VerifyString(cleaned);
    MapReader::CMMFMapTimes verified;
    verified.ParseDayLightInterval(cleaned);
    for (const int32_t time : kTimes)
    {
        parsed.IsInTimeInterval(time);
        const bool holds = MapReader::CMMFMapTimes::IsInTimeInterval(text, time);
        if (accepted && !cleaned.IsEmpty() && holds != verified.IsInTimeInterval(time))
            std::abort();
    }
    return 0;
}
