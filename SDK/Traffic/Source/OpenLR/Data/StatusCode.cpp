/*
 * Creates the single instance of each return code; as the base class forbids copying, a constant's
 * address identifies it.
 */
#include "Traffic/Source/OpenLR/Data/StatusCode.h"

namespace OpenLR
{
// These objects are constructed during static initialisation, in the order written. A static
// object in another source file must not read their id or text in its own constructor, because the
// order between files is unspecified.
const CBinaryReturnCode CBinaryReturnCode::InvalidVersion(0, "");
const CBinaryReturnCode CBinaryReturnCode::InvalidOffset(1, "");
const CBinaryReturnCode CBinaryReturnCode::UnknownLocationType(2, "");
const CBinaryReturnCode CBinaryReturnCode::MissingData(3, "");
const CBinaryReturnCode CBinaryReturnCode::NotEnoughBytes(4, "");
const CBinaryReturnCode CBinaryReturnCode::ReadingHeaderFailure(5, "");
const CBinaryReturnCode CBinaryReturnCode::InvalidByteSize(6, "");
const CBinaryReturnCode CBinaryReturnCode::InvalidHeader(7, "");
const CBinaryReturnCode CBinaryReturnCode::InvalidRadius(8, "");
const CBinaryReturnCode CBinaryReturnCode::InvalidBinaryData(9, "");
const CBinaryReturnCode CBinaryReturnCode::NotSupported(10, "");

// Ids start again at 0, so 3 is MissingData above and InvalidLocationType here: an id has meaning
// only together with its class.
const CDecoderReturnCode CDecoderReturnCode::NoCandidateLineFound(0, "No candidate line found!");
const CDecoderReturnCode CDecoderReturnCode::NoRouteFound(1, "No route found!");
const CDecoderReturnCode CDecoderReturnCode::NoAlternativeFound(2, "No alternative sub route found!");
const CDecoderReturnCode CDecoderReturnCode::InvalidLocationType(3, "Invalid location type!");
const CDecoderReturnCode CDecoderReturnCode::InvalidOffsets(4, "Invalid offsets!");
const CDecoderReturnCode CDecoderReturnCode::NoMapDatabaseFound(5, "Map database is required!");
const CDecoderReturnCode CDecoderReturnCode::InvalidLocationReferenceData(6, "The input data is not valid!");
const CDecoderReturnCode CDecoderReturnCode::RouteNotConnected(7, "Route not connected!");
// A real object, unlike the null pointer that marks success; its id skips 8, so ids are no dense
// index.
const CDecoderReturnCode CDecoderReturnCode::Null(9, "null");
}  // namespace OpenLR
