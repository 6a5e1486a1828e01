#pragma once

#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"
#include "MapReader/Source/MapReader/MapObjects/NumberIdImpl.h"

#include <cstdint>

namespace MapReader
{
// One speed camera, by its number (signed). A camera without a pair names its paired camera by the empty id.
//
//   byte form: 25, number (4)
//   dump:      "SpeedCamId: 7"
class CSpeedCamIdImpl final : public CNumberIdImpl<CSpeedCamIdImpl, int32_t>
{
public:
    static constexpr EIdType kType = EIdType::SpeedCam;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::SpeedCam;
    static constexpr const char* kLabel = "SpeedCamId: ";

    static CObjectId Create(int32_t number) { return Make(number); }

    using CNumberIdImpl::CNumberIdImpl;

    int32_t GetId() const { return Value(); }
};

// A tile of speed cameras, by one unsigned number, which is also its hash.
//
//   byte form: 24, value (4); never rebuilt from bytes
//   dump:      "SpeedCamTileId: 4294967295"
class CSpeedCamTileIdImpl final : public CNumberIdImpl<CSpeedCamTileIdImpl, uint32_t>
{
public:
    static constexpr EIdType kType = EIdType::SpeedCamTile;
    static constexpr ObjectIdFamily kFamily = ObjectIdFamily::SpeedCamTile;
    static constexpr const char* kLabel = "SpeedCamTileId: ";
    static constexpr bool kHashIsValue = true;

    // The value is kept as the unsigned number of the same bits.
    static CObjectId Create(int32_t value) { return Make(static_cast<uint32_t>(value)); }

    using CNumberIdImpl::CNumberIdImpl;

    uint32_t GetDummy() const { return Value(); }
};

using CSpeedCamIdVisitor = CKindVisitor<CSpeedCamIdImpl>;
}  // namespace MapReader
