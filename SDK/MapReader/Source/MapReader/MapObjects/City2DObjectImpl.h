#pragma once

#include "MapReader/Source/MapReader/MapObjects/IsoOffsetIdImpl.h"

namespace MapReader
{
// One tile of 2D city blocks (building footprints) of a country map.
class C2DCityTileIdImpl final : public CIsoOffsetVersionIdImpl<C2DCityTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::CityMapsTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::City2DTile;
    static constexpr const char* kLabel = "2dcTIleId: ";
    static constexpr bool kVersionInBytes = true;

    using CIsoOffsetVersionIdImpl::CIsoOffsetVersionIdImpl;
};
}  // namespace MapReader
