#pragma once

#include "MapReader/Source/MapReader/MapObjects/IsoOffsetIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"

namespace MapReader
{
// One brunnel object (a bridge or a tunnel) of a country map.
class CBrunnelIdImpl final : public CIsoOffsetIdImpl<CBrunnelIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::Brunnel;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Brunnel;
    static constexpr const char* kLabel = "BrunnelId: ";

    using CIsoOffsetIdImpl::CIsoOffsetIdImpl;
};

// One tile of brunnel objects; its byte form leaves the map version out.
class CBrunnelTileIdImpl final : public CIsoOffsetVersionIdImpl<CBrunnelTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::BrunnelTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::BrunnelTile;
    static constexpr const char* kLabel = "BrunnelTileId: ";
    static constexpr bool kVersionInBytes = false;

    using CIsoOffsetVersionIdImpl::CIsoOffsetVersionIdImpl;
};

using CBrunnelIdVisitor = CKindVisitor<CBrunnelIdImpl>;
}  // namespace MapReader
