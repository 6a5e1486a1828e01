#pragma once

#include <cstdint>

namespace Map
{
// The answer of every map model operation.
enum class EMapObjectResult : int32_t
{
    Success = 0,
    // Refused without any change.
    InvalidObject = 1,
    // No record with the id is held, or (for a replacement) it is marked removed.
    NotFound = 2,
};
}  // namespace Map
