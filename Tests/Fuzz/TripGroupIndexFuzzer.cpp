// Feeds arbitrary text to the trip log as a group's "index": read, written and read again it gives the same trips;
// as the index of a stored group beside its "stats", the trip log lists the group, made again from its trip files
// when the index does not hold them, and reads the metadata of each trip it lists. Nothing crashes, and what is
// listed agrees with the group's count.
#include "Fuzz/Support/FuzzRoots.h"

#include "Waylog/Source/Group/GroupIndex.h"
#include "Waylog/Source/Waylog/TripStorage.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr const char* kBase = "res/waylog";

void RoundTrip(const Root::CString& text)
{
    const std::optional<std::vector<Waylog::GroupEntry>> entries = Waylog::ReadGroupIndex(text, kBase);
    if (!entries)
        return;
    const std::optional<std::vector<Waylog::GroupEntry>> again =
        Waylog::ReadGroupIndex(Waylog::WriteGroupIndex(*entries, kBase), kBase);
    if (!again || again->size() != entries->size())
        std::abort();
    for (size_t i = 0; i < entries->size(); ++i)
    {
        if ((*again)[i].path != (*entries)[i].path || (*again)[i].metadata != (*entries)[i].metadata)
            std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RoundTrip(Root::CString(text));

    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    roots.ClearWritable();
    MorvaFuzz::WriteFile(roots.Writable("res/waylog/20240501/index"), text);
    MorvaFuzz::WriteFile(roots.Writable("res/waylog/20240501/stats"), R"({"count":"1","distance":"10","duration":"5",)"
                                                                      R"("drivingDuration":"5","timestamp":"1"})");
    Waylog::TripStorage storage(kBase);
    for (const std::shared_ptr<Waylog::IGroup>& group : storage.GetGroups())
    {
        const std::vector<std::shared_ptr<Waylog::ITrip>> trips = group->GetTrips();
        if (static_cast<int64_t>(trips.size()) != group->GetTripsCount())
            std::abort();
        for (const std::shared_ptr<Waylog::ITrip>& trip : trips)
            trip->GetStatistics();
    }
    return 0;
}
