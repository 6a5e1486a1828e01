#pragma once

#include "Core/Position/GeoPosition.h"
#include "Core/Private/TypeLinker.h"

namespace Position
{
class CLocation;
}  // namespace Position

namespace Morva
{
// An engine fix as a public position: degrees and the fix's altitude (unset without a position), both horizontal
// accuracies the fix's, speed in km/h, course 0 when the fix has none.
template <> struct TypeLinkerTempl<::Position::CLocation, Position::GeoPosition>
{
    Position::GeoPosition operator()(const ::Position::CLocation& fix) const;
};
}  // namespace Morva
