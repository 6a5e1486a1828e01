// Seeds of RoadSignsXmlFuzzer: shield rules written by the map writer.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Settings/RoadSignsXml.h"

namespace MorvaFuzz
{
void WriteRoadSignSeeds(const CSeedFolder& seeds)
{
    MapWriter::RoadSigns signs;
    signs.defaultRules = {{"NONE", "NONE", "Black", {}, "WhiteRect"}};
    // This rule alone fills the nested list, with two pairs; the default and the American rule
    // leave it empty.
    signs.rules["deu"] = {{"A|B", "A|B", "White", {{"RECT", "Blue"}, {"ring", "Red"}}, "BlueRect"}};
    signs.rules["usa"] = {{"I-", "I-??", "White", {}, "USAShield"}};
    seeds.Add("RoadSignsXmlFuzzer", "rules", MapWriter::BuildRoadSignsXml(signs));
    // Only the element's name changes; the rules are kept, so the second document holds the same
    // content under another name.
    signs.element = "signs";
    seeds.Add("RoadSignsXmlFuzzer", "no-element", MapWriter::BuildRoadSignsXml(signs));
}
}  // namespace MorvaFuzz
