#pragma once

#include "MapReader/Source/MapReader/MapObjects/IsoOffsetIdImpl.h"

namespace MapReader
{
// One tile of address points (house numbers) of a country map.
class CAddressPointTileIdImpl final : public CIsoOffsetIdImpl<CAddressPointTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::AddressPointTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::AddressPointTile;
    static constexpr const char* kLabel = "AddressPointTileId: ";

    using CIsoOffsetIdImpl::CIsoOffsetIdImpl;
};

// One address point of a country map.
class CAddressPointIdImpl final : public CIsoOffsetIdImpl<CAddressPointIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::AddressPoint;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::AddressPoint;
    static constexpr const char* kLabel = "AddressPointId: ";

    using CIsoOffsetIdImpl::CIsoOffsetIdImpl;
};
}  // namespace MapReader
