// Seeds of the online routing answers and the online route form: one answer of each provider's service and one
// form, each of a short route near Monaco, as the providers' tests serve them.
#include "Fuzz/Seeds/SeedFolder.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/LongPosition.h"

#include <string>
#include <vector>

namespace MorvaFuzz
{
namespace
{
// The return type copies the characters into a std::string, so callers hold no pointer into the
// encoder's buffer.
std::string Polyline(std::vector<Library::LONGPOSITION> points)
{
    return Library::CGooglePolyline::Encode(points).GetBuffer();
}
}  // namespace

void WriteOnlineRouteSeeds(const CSeedFolder& seeds)
{
    constexpr const char* kTarget = "OnlineRouteFuzzer";
    // Coordinates are in 1/100000 degree, longitude first: 742000 is 7.42 and 4373000 is 43.73.
    // These are the three points that the answers below also write in degrees, so a change here
    // must be made there too.
    const std::string line = Polyline({{742000, 4373000}, {742100, 4373000}, {742200, 4373000}});

    // The encoded line is pasted into the JSON text without escaping. The polyline alphabet runs
    // from character 63 to 126 and includes the backslash, which JSON reads as an escape, so other
    // points may need escaping; these give none.
    seeds.Add(kTarget, "morva",
              R"({"status":"OK","routes":[{"route":{},"legs":[{"route":")" + line +
                  R"(","duration":{"value":20}}],"steps":[)"
                  R"({"junction_type":"JTStart","country_code":"mco","position":{"latitude":43.73,"longitude":7.42}},)"
                  R"({"junction_type":"JTRight","junction_info":"JINone","from_road_name":"A","next_road_name":"B",)"
                  R"("roundabout_exit_index":1,"position":{"latitude":43.73,"longitude":7.421}},)"
                  R"({"junction_type":"JTEnd","position":{"latitude":43.73,"longitude":7.422}}],)"
                  R"("traffic":[{"offset":10,"length":50,"event":1,"delay":30,"jam_factor":2,"road_class":1}],)"
                  R"("possible_avoids":["mco:country","fra:congestioncharges"]}]})");
    seeds.Add(kTarget, "google",
              R"({ "routes" : [ { "legs" : [ { "steps" : [ { "duration" : { "value" : 20 }, )"
              R"("html_instructions" : "Turn <b>left</b> onto <b>Rue A</b>", "maneuver" : "turn-left", )"
              R"("polyline" : { "points" : ")" +
                  line + R"(" } } ] } ] } ], "status" : "OK" })");
    // This answer lists its points in degrees and has no polyline. The second instruction lies at
    // 43.7301, 0.0001 degree north of the line, so it equals none of the listed points and has to
    // be matched to the nearest one. The length fits the points: 0.002 degree of longitude at this
    // latitude is about 160 metres.
    seeds.Add(
        kTarget, "tomtom",
        R"({"routes":[{"legs":[{"points":[{"latitude":43.73,"longitude":7.42},{"latitude":43.73,"longitude":7.421},)"
        R"({"latitude":43.73,"longitude":7.422}],"summary":{"lengthInMeters":160}}],"guidance":{"instructions":[)"
        R"({"point":{"latitude":43.73,"longitude":7.42},"travelTimeInSeconds":0,"maneuver":"DEPART"},)"
        R"({"point":{"latitude":43.7301,"longitude":7.421},"travelTimeInSeconds":9,"maneuver":"TAKE_EXIT",)"
        R"("drivingSide":"RIGHT","street":"A8"},)"
        R"({"point":{"latitude":43.73,"longitude":7.422},"travelTimeInSeconds":20,"maneuver":"ARRIVE",)"
        R"("instructionType":"LOCATION_ARRIVAL"}]}}]})");
    // The values vary in form on purpose of coverage: a duration with a fraction, an exit number
    // given as a string, a negative delay, and avoids with and without a country before the colon.
    seeds.Add(
        kTarget, "form",
        R"({"routes":[{"wpparts":[{"parts":[{"geometry":")" + line +
            R"(","duration":12.7,"iso":"mco","instruction":{"type":"JTRoundabout_N","info":"JIRoundabout",)"
            R"("roundaboutExit":"3"}}]}],"activeAvoids":["tolls","aut:highways"],"availableAvoids":["aut:tolls"],)"
            R"("traffic":[{"offset":20,"length":100,"jam_factor":2,"delay":-30}]}]})");
}
}  // namespace MorvaFuzz
