/*
 * Looks the frame's colours up in the skin by key, the background first and then one for each kind
 * of road. The first key the skin lacks ends the lookup with its name in failure, so the caller
 * gets either a full set or nothing.
 */
#include "MorvaHost/FrameColours.h"

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include <array>

namespace MorvaHost
{
namespace
{
// From the main roads to the railways.
constexpr std::array<const char*, 7> kRoadColourKeys = {
    "map/roads/colors/motorway_border", "map/roads/colors/primary_border", "map/roads/colors/secondary_border",
    "map/roads/colors/street_border",   "map/roads/colors/street_border",  "map/colors/water",
    "map/roads/colors/railway"};
}  // namespace

std::optional<FrameColours> ReadFrameColours(Library::CSkinManager& skins, std::string& failure)
{
    const auto colour = [&skins, &failure](const char* key) -> std::optional<uint32_t>
    {
        const Library::ResPtr<Library::CColor> found(skins.Get(Root::CString(key)));
        if (found.Get() == nullptr)
        {
            failure = std::string("the skin has no colour ") + key;
            return std::nullopt;
        }
        return found->ColorRef();
    };
    FrameColours colours;
    const std::optional<uint32_t> background = colour("map/colors/background");
    if (!background)
        return std::nullopt;
    colours.background = *background;
    for (size_t kind = 0; kind < kRoadColourKeys.size(); ++kind)
    {
        // The key's place in kRoadColourKeys is the colour's place in roads, so both must keep the
        // same order of kinds. Kinds 3 and 4 share the street border's key.
        const std::optional<uint32_t> road = colour(kRoadColourKeys[kind]);
        if (!road)
            return std::nullopt;
        colours.roads[kind] = *road;
    }
    return colours;
}
}  // namespace MorvaHost
