#pragma once

#include "Library/Source/Screen/CRect.h"
#include "Library/Source/Screen/TRect.h"

#include <cstdint>

namespace Map
{
// Pixels by which the picking rectangle of an object is smaller than its image, on each side.
struct ClickableInsets
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    // The picking rectangle of an image drawn over the screen rectangle: its corners truncated to whole pixels,
    // then moved in by the insets.
    Library::CRect PickingRect(const Library::TRect<float>& drawn) const;
};
}  // namespace Map
