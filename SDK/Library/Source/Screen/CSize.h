#pragma once

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cstdint>

namespace Library
{
// A width and height in pixels.
struct CSize
{
    int32_t cx = 0;
    int32_t cy = 0;

    constexpr bool operator==(const CSize&) const = default;
};
}  // namespace Library

DECLARE_POD(Library::CSize)
