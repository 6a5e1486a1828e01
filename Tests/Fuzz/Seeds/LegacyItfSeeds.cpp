// Seeds of the legacy itinerary reader: an itinerary of two legs with every option, and one of an end whose two
// positions add up beyond 32 bits.
#include "Fuzz/Seeds/SeedFolder.h"

namespace MorvaFuzz
{
void WriteLegacyItfSeeds(const CSeedFolder& seeds)
{
    constexpr const char* kTarget = "LegacyItfFuzzer";
    seeds.Add(kTarget, "two-legs", R"({"legs": [
  {"start": [{"lX": 742000, "lY": 4374000}, {"lX": 0, "lY": 0}],
   "end": [{"lX": 742100, "lY": 4374000}, {"lX": 5, "lY": 5}],
   "computeType": 2, "vehicle": 4, "routeUserInput": 0, "avoidUTurns": true, "ignoreOneWays": true,
   "ignoreProhibited": true, "avoidFerries": true, "avoidTollRoads": false, "avoidMotorways": true,
   "avoidSpecialAreas": false, "avoidUnpavedRoads": true, "countryAvoids": {"aut": 1, "deu": 64},
   "roadAvoids": [4711]},
  {"start": [{"lX": 742100, "lY": 4374000}, {"lX": 0, "lY": 0}],
   "end": [{"lX": 742200, "lY": 4374100}, {"lX": 0, "lY": 0}]}]})");
    seeds.Add(kTarget, "overflowing-end", R"({"legs": [{"start": [{"lX": 2147483647, "lY": 0}, {"lX": 1, "lY": 0}],
  "end": [{"lX": 0, "lY": 0}, {"lX": 0, "lY": 0}]}]})");
}
}  // namespace MorvaFuzz
