// Seeds of the custom POI JSON reader, written with the tests' document writer: a full set, each way a
// document can be refused, and the visibility texts the provider parses.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Support/Samples/CustomPoiJson.h"

namespace MorvaFuzz
{
void WriteCustomPoiSeeds(const CSeedFolder& seeds)
{
    using namespace MorvaTest::CustomPoiJson;
    constexpr const char* kTarget = "CustomPoiJsonFuzzer";

    CObject sacher = Poi(7, "Sacher", 16.369, 48.204);
    sacher.Set("visibility", Text("0-1,3"))
        .Set("details", Array({Detail("Phone", "+43 1"), Detail("gps", "N48"), Detail("Parking", "yes")}));
    CObject spolek = Poi(3, "Spolek", 16.608, 49.195, "star");
    spolek.Set("visibility", Text("2-")).Set("id", Text("3"));
    CObject slavia = Poi(3, "Slavia", 14.413, 50.081);
    slavia.Set("visibility", Text("1,,2"));
    seeds.Add(kTarget, "set", Document({Country("aut", {sacher}), Country("cze", {spolek, slavia})}).ToJson());
    seeds.Add(kTarget, "empty", Document({}).ToJson());
    seeds.Add(kTarget, "bad-iso", Document({Country("us", {Poi(1, "A", 1, 2)})}).ToJson());
    seeds.Add(kTarget, "no-pois", Document({Country("deu05", {})}).ToJson());
    seeds.Add(
        kTarget, "bad-detail",
        Document(
            {Country("fra", {Poi(1, "A", 2.35, 48.85).Set("details", Array({CObject().Set("type", Text("Url"))}))})})
            .ToJson());
    seeds.Add(kTarget, "bad-lat", Document({Country("fra", {Poi(1, "A", 2.35, 48.85).Set("lat", "1e300")})}).ToJson());
}
}  // namespace MorvaFuzz
