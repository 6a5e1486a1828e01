// Seeds of the road ribbon target: a road crossing the tile with a bend, a hairpin joined at both ends and densified,
// and a capped road that only touches a corner of the tile.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Fuzz/Support/RibbonInput.h"

namespace MorvaFuzz
{
void WriteRibbonSeeds(const CSeedFolder& seeds)
{
    seeds.Add("RoadRibbonFuzzer", "crossing",
              RibbonBytes(0x04, 200, 30, {{-2000, 0}, {1500, 100}, {500, 800}, {1000, 200}}));
    seeds.Add("RoadRibbonFuzzer", "hairpin",
              RibbonBytes(0xE8, 180, 25, {{-300, 0}, {300, 0}, {400, 50}, {0, 60}, {-400, 20}, {-300, 0}}));
    seeds.Add("RoadRibbonFuzzer", "corner", RibbonBytes(0x03, 255, 10, {{1200, 1000}, {200, -200}}));
    seeds.Add("RoadRibbonFuzzer", "globe", RibbonBytes(0x18, 128, 40, {{-100, -100}, {200, 300}, {300, -100}}));
}
}  // namespace MorvaFuzz
