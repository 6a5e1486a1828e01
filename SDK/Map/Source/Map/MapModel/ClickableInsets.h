#pragma once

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
};
}  // namespace Map
