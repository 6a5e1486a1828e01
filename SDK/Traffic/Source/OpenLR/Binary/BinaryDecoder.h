#pragma once

#include "Traffic/Source/OpenLR/Data/LocationReference.h"

#include <cstdint>
#include <memory>

namespace OpenLR
{
class CRawBinaryData;

// OpenLR binary location references (the published physical format, binary variant) of versions 3 and 2 into raw
// references. Only line locations are decoded; every other location type, and bytes that do not make a whole line
// location, give a CRawInvalidLocRef with the reason. Never reads past length.
//
//   std::shared_ptr<CRawLocationReference> raw = OpenLRBinaryDecoder::DecodeData(record.GetHashCode(), bytes, size);
//   if (raw->GetReturnCode()) ...  // refused
namespace OpenLRBinaryDecoder
{
// The byte path, which the engine decodes with.
std::shared_ptr<CRawLocationReference> DecodeData(uint32_t id, const uint8_t* data, int length);

// The header dispatch of the byte path: it reads the point flag, the low bit of the area flag, the attribute flag
// and the version. raw, when given, receives the records read.
std::shared_ptr<CRawLocationReference> _ParseBinaryDataAlternative(uint32_t id, const uint8_t* data, int length,
                                                                   CRawBinaryData* raw);
// The same through the bit reader, field by field, the high bit of the area flag too: a header with bit 6 set
// names an area (a rectangle or a grid, or InvalidHeader), not a line.
std::shared_ptr<CRawLocationReference> _ParseBinaryData(uint32_t id, const uint8_t* data, int length,
                                                        CRawBinaryData* raw);
// True for versions 2 and 3.
bool _CheckVersion(int version);
}  // namespace OpenLRBinaryDecoder
}  // namespace OpenLR
