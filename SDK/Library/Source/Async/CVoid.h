#pragma once

namespace Library
{
// The value of a future that only reports completion (a continuation or task without a result).
struct CVoid
{
    friend bool operator==(CVoid, CVoid) { return true; }
};
}  // namespace Library
