#pragma once

#include "Traffic/Source/OpenLR/Binary/BinaryRecords.h"
#include "Traffic/Source/OpenLR/Data/LocationReference.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <memory>

namespace OpenLR
{
class CByteArrayBitstreamInput;

// Scales the binary records of a location into the reference's model (BinaryLayout.h gives the factors).
class CBinaryAbstractDecoder
{
public:
    virtual ~CBinaryAbstractDecoder() = default;

    static CAbstractLocationReferencePoint::Ptr _CreateLRP(int sequence, const CFirstLRP& point);
    static CAbstractLocationReferencePoint::Ptr _CreateLRP(int sequence, const CIntermediateLRP& point,
                                                           const Library::LONGPOSITION& previous);
    static CAbstractLocationReferencePoint::Ptr _CreateLRP(int sequence, const CLastLRP& point,
                                                           const Library::LONGPOSITION& previous);
    // An absolute 24-bit coordinate in 1e-5 degree, truncated toward zero.
    static int32_t _Calculate32BitRepresentation(int value);
    static double _CalculateBearingEstimate(int sector);   // degrees
    static double _CalculateDistanceEstimate(int bucket);  // metres
    static double _CalculateRelativeDistance(int bucket);  // percent of the location's length
};

// A line location, read into its records from the bytes (the byte path, which the engine decodes with) or through
// a bit reader (the bit path), and scaled into a CRawLineLocRef. Both refuse, with InvalidByteSize, a length that
// is not the line's layout exactly, and read nothing beyond it. raw, when given, receives the records.
class CBinaryLineDecoder final : public CBinaryAbstractDecoder
{
public:
    // input stands just after the header byte.
    std::shared_ptr<CRawLocationReference> DecodeData(uint32_t id, CByteArrayBitstreamInput& input, int length,
                                                      int version, CRawBinaryData* raw) const;
    // data points at the header byte.
    std::shared_ptr<CRawLocationReference> DecodeDataAlternative(uint32_t id, const uint8_t* data, int length,
                                                                 int version, CRawBinaryData* raw) const;
};
}  // namespace OpenLR
