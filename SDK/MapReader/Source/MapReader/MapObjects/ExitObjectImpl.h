#pragma once

#include "MapReader/Source/MapReader/MapObjects/IsoOffsetIdImpl.h"
#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"

namespace MapReader
{
// One exit of a country map.
class CExitIdImpl final : public CIsoOffsetIdImpl<CExitIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::Exit;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::Exit;
    static constexpr const char* kLabel = "ExitId: ";

    using CIsoOffsetIdImpl::CIsoOffsetIdImpl;
};

// One tile of exits; its byte form leaves the map version out.
class CExitTileIdImpl final : public CIsoOffsetVersionIdImpl<CExitTileIdImpl>
{
public:
    static constexpr EIdType kType = EIdType::ExitTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::ExitTile;
    static constexpr const char* kLabel = "ExitTileId: ";
    static constexpr bool kVersionInBytes = false;

    using CIsoOffsetVersionIdImpl::CIsoOffsetVersionIdImpl;
};

using CExitIdVisitor = CKindVisitor<CExitIdImpl>;
}  // namespace MapReader
