#pragma once

#include "MorvaHost/RoadLines.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Library
{
class CSkinManager;
}  // namespace Library

// The colours of the host's frames from the active skin: the map's background, and for each kind of road the
// casing's colour, which stands out of the background as a thin line. Packed red in the lowest byte, as the skin's
// colours and the vertex colours are.
//
//   std::string failure;
//   const std::optional<MorvaHost::FrameColours> colours = MorvaHost::ReadFrameColours(skins, failure);
namespace MorvaHost
{
struct FrameColours
{
    uint32_t background = 0;
    RoadColours roads{};
};

// Nothing, and the colour it lacks in failure, when the skin lacks one.
std::optional<FrameColours> ReadFrameColours(Library::CSkinManager& skins, std::string& failure);
}  // namespace MorvaHost
