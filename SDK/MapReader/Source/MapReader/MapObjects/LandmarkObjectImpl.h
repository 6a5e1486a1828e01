#pragma once

#include "MapReader/Source/MapReader/MapObjects/IsoOffsetIdImpl.h"

namespace MapReader
{
// One tile of 3D landmarks of a country map.
class CLandMarkTileIdImpl final : public CIsoOffsetVersionIdImpl<CLandMarkTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::LandmarkTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::LandmarkTile;
    static constexpr const char* kLabel = "LandmarkTileId: ";
    static constexpr bool kVersionInBytes = true;

    using CIsoOffsetVersionIdImpl::CIsoOffsetVersionIdImpl;
};

// One 3D landmark of a country map.
class CLandMarkIdImpl final : public CIsoOffsetIdImpl<CLandMarkIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::Landmark;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Landmark;
    static constexpr const char* kLabel = "LandmarkId: ";

    using CIsoOffsetIdImpl::CIsoOffsetIdImpl;
};
}  // namespace MapReader
