#pragma once

#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataImpl/TFcdEntity.h"

#include "Position/Source/Position/Location/CLocation.h"

#include "PAL/Network/CLowNet.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

namespace Online
{
// The record of the move from the previous accepted fix to the current one, in the country of the previous one
// (its code, cut to three bytes), with the network byte of ConvertNetworkType.
TFcdEntity MakeFcdRecord(const Position::CLocation& previous, const Position::CLocation& current,
                         const Root::CString& countryCode, uint8_t network);

// The platform's available connection kinds (CLowNet::NetAvailableTypes) as the record's network byte: 0 none, 1 mobile
// data, 2 Wi-Fi, 3 other.
uint8_t ConvertNetworkType(int32_t availableTypes);
}  // namespace Online
