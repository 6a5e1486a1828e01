#pragma once

#include "Traffic/Source/OpenLR/Data/LocationReference.h"

#include <cstdint>
#include <memory>

namespace OpenLR
{
// OpenLR binary location references (the published physical format, binary variant) of versions 3 and 2 into raw
// references. Only line locations are decoded; every other location type, and bytes that do not make a whole line
// location, give a CRawInvalidLocRef with the reason. Never reads past length.
//
//   std::shared_ptr<CRawLocationReference> raw = OpenLRBinaryDecoder::DecodeData(record.GetHashCode(), bytes, size);
//   if (raw->GetReturnCode()) ...  // refused
namespace OpenLRBinaryDecoder
{
std::shared_ptr<CRawLocationReference> DecodeData(uint32_t id, const uint8_t* data, int length);
}  // namespace OpenLRBinaryDecoder
}  // namespace OpenLR
