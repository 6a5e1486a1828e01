/*
 * Works out what a driver reads before a junction and hangs it on the roads driven into it. Exit
 * nodes are first matched to junctions; then, for a car road leaving a junction, one signpost is
 * put together from the exit and the way's own tags and copied to each road a car may turn from.
 * The signposts gather by the index of the entering road, so the output comes in road order, and
 * one road can hold several.
 */
#include "MapBuilder/Network/Signposts.h"

#include "MapBuilder/Network/JunctionRoads.h"
#include "MapBuilder/Network/RoadUse.h"
#include "MapBuilder/Osm/SignTags.h"
#include "MapBuilder/Output/RoadNames.h"

#include <algorithm>
#include <map>

namespace MapBuilder
{
namespace
{
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// 0xRRGGBB as the records hold colours: red in the lowest byte, opaque.
uint32_t Stored(uint32_t rgb)
{
    // 0x0055AA becomes 0xFFAA5500: red and blue change places, green stays where it is.
    return kOpaque | (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

// White text and border on a dark background, black on a light one.
SignColours ColoursOn(uint32_t background)
{
    // Weighted brightness from 0 to 255, green counting most: yellow 0xFFFF00 gives about 226 and
    // so black text, blue 0x0000FF about 29 and so white text.
    const double brightness =
        0.299 * (background >> 16 & 0xFF) + 0.587 * (background >> 8 & 0xFF) + 0.114 * (background & 0xFF);
    const uint32_t text = brightness > 140 ? kBlack : kWhite;
    return {Stored(background), Stored(text), Stored(text)};
}

// The signs of a road's way, where the way begins at the junction the road leaves: none where it does not begin
// there. Driven along its points the road leaves where its way begins when it is the way's first road; against them,
// when it is its last.
const WaySigns* SignsLeaving(const RoadNetwork& network, const GuidanceExtract& extract, const RoadAtJunction& entry)
{
    const auto signs = extract.waySigns.find(network.roads[entry.road].way);
    if (signs == extract.waySigns.end())
        return nullptr;
    // Relies on the roads of a way lying next to each other in the network, in order along the
    // way. Of a way cut into roads 5, 6 and 7, only road 5 driven forward and road 7 driven in
    // reverse pass. wayEnd covers the first and last road of the network, where the neighbour's
    // index lies outside the vector and must not be read.
    const bool wayEnd = entry.reversed ? entry.road + 1 == network.roads.size() : entry.road == 0;
    const size_t neighbour = entry.reversed ? entry.road + 1 : entry.road - 1;
    if (!wayEnd && network.roads[neighbour].way == network.roads[entry.road].way)
        return nullptr;
    return &signs->second;
}

// Puts together one signpost at a time and keeps nothing between calls. It holds references, so
// the network and the extract must outlive it.
class SignpostMaker
{
public:
    SignpostMaker(const RoadNetwork& network, const GuidanceExtract& extract) : m_network(network), m_extract(extract)
    {
    }

    // The signpost towards the road that leaves the junction at this end, the junction's exit given when it has one;
    // none without lines.
    std::optional<Signpost> Towards(const RoadAtJunction& entry, const ExitNode* exit) const
    {
        Signpost sign{{entry.road}, {}, std::nullopt};
        const WaySigns* signs = SignsLeaving(m_network, m_extract, entry);
        // Exit number and name go on ramps alone: a main road that goes on through the same
        // junction gets just its own destinations.
        if (m_network.roads[entry.road].attributes.ramp)
        {
            // The junction's number, else the one the ramp's way gives itself.
            const std::string& number = exit && !exit->ref.empty() ? exit->ref
                                        : signs                    ? signs->junctionRef
                                                                   : std::string();
            if (!number.empty())
                Add(sign, ESignLine::ExitNumber, true, number);
            if (exit && !exit->name.empty())
                Add(sign, ESignLine::ExitName, true, exit->name);
        }
        // A reversed entry leaves against the way's points, so the backward tags are the ones its
        // driver follows.
        if (signs)
            AddDestinations(sign, entry.reversed ? signs->backward : signs->forward);
        // Colours alone make no signpost, nor do tags whose texts were all turned down by Add.
        if (sign.lines.empty())
            return std::nullopt;
        return sign;
    }

private:
    // All lines enter a sign through here, so the check covers a pictogram's symbol text as well.
    static void Add(Signpost& sign, ESignLine type, bool exit, const std::string& text, uint8_t pictogram = 0)
    {
        if (IsStorableName({std::string(kPlainNameLanguage), text}))
            sign.lines.push_back({type, exit, text, pictogram});
    }

    static void AddDestinations(Signpost& sign, const Destinations& destinations)
    {
        for (const std::string& ref : destinations.refs)
            Add(sign, ESignLine::RouteNumber, false, ref);
        for (const std::string& place : destinations.places)
            Add(sign, ESignLine::PlaceName, false, place);
        for (const std::string& street : destinations.streets)
            Add(sign, ESignLine::StreetName, false, street);
        for (const std::string& symbol : destinations.symbols)
        {
            if (const std::optional<uint8_t> code = PictogramOf(symbol))
                Add(sign, ESignLine::Pictogram, false, symbol, *code);
        }
        // Only the first colour counts; one that SignColourOf does not know leaves the sign
        // without colours.
        if (!destinations.colours.empty())
        {
            if (const std::optional<uint32_t> rgb = SignColourOf(destinations.colours.front()))
                sign.colours = ColoursOn(*rgb);
        }
    }

    const RoadNetwork& m_network;
    const GuidanceExtract& m_extract;
};
}  // namespace

void AddSignposts(const RoadNetwork& network, const GuidanceExtract& extract, RoadGuidance& guidance)
{
    // Points into extract.exits. Of two exits at one junction the later in the extract replaces
    // the earlier.
    std::map<uint32_t, const ExitNode*> exitAt;
    for (const ExitNode& exit : extract.exits)
    {
        const std::optional<uint32_t> junction = JunctionOfNode(network, exit.node);
        const auto ramp = [&network](const RoadAtJunction& entry) { return network.roads[entry.road].attributes.ramp; };
        // The junction is tested first because the ramp search reads through it. An exit where no
        // ramp meets the junction could label nothing, so it is only counted.
        if (junction &&
            std::any_of(network.junctions[*junction].roads.begin(), network.junctions[*junction].roads.end(), ramp))
            exitAt[*junction] = &exit;
        else
            ++guidance.exitsOffJunctions;
    }
    const SignpostMaker maker(network, extract);
    std::map<uint32_t, std::vector<Signpost>> byRoad;
    for (uint32_t junction = 0; junction < network.junctions.size(); ++junction)
    {
        const auto exit = exitAt.find(junction);
        const std::vector<RoadAtJunction>& roads = network.junctions[junction].roads;
        for (const RoadAtJunction& leaving : roads)
        {
            const Road& to = network.roads[leaving.road];
            if (!IsForCars(to.attributes) || !LeavesAt(to, leaving))
                continue;
            const std::optional<Signpost> sign = maker.Towards(leaving, exit == exitAt.end() ? nullptr : exit->second);
            if (!sign)
                continue;
            for (const RoadAtJunction& entering : roads)
            {
                const Road& from = network.roads[entering.road];
                // The leaving road itself is passed over, so no signpost sends a car back along
                // the road it came on.
                if (entering.road != leaving.road && IsForCars(from.attributes) && EntersAt(from, entering) &&
                    !TurnBanned(network, junction, entering.road, leaving.road))
                    byRoad[entering.road].push_back(*sign);
            }
        }
    }
    for (auto& [road, signposts] : byRoad)
        guidance.signs.push_back({road, std::move(signposts)});
}
}  // namespace MapBuilder
