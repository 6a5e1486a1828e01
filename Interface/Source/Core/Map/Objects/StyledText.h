#pragma once

// A text shown beside a map object, with how it is written. Colours are the public colours (Color.h).
//
//   Morva::Map::StyledText label{"Boulevard Albert 1er", {}};
//   label.style.fontStyle = Morva::Map::MapTextStyle::Bold;

#include "Core/Values/Color.h"

#include <cstdint>
#include <string>

namespace Morva::Map
{
struct MapTextStyle
{
    // Any other number is Regular.
    enum EFontStyle : std::int32_t
    {
        Regular = 0,
        Bold = 1,
        Italic = 2,
    };

    float fontSize = 12.0f;   // points; the engine asks for the font at this size truncated
    float borderSize = 1.0f;  // the outline around the letters, in points
    std::int32_t fontStyle = Regular;
    Color textColor{0, 0, 0, 255};
    Color borderColor{255, 255, 255, 255};
};

struct StyledText
{
    std::string text;  // UTF-8; empty: no text shown
    MapTextStyle style;
};
}  // namespace Morva::Map
