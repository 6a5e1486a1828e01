#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Traffic/Source/OpenLR/Data/Location.h"
#include "Traffic/Source/OpenLR/Decoder/CandidateLines.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderContext.h"

#include <array>
#include <memory>

namespace OpenLR::LineDecoder
{
// A line reference with its candidates as a decoded location: the routes between its points joined into one path,
// trimmed by the offsets (whole lines off both ends, the rest kept as offsets). A reference that cannot be placed
// gives a CInvalidLocation with the reason; the future fails only when a step throws.
Library::CFuture<CLocation::Ptr> DoDecoding(const DecoderContext& context,
                                            const std::shared_ptr<CRawLocationReference>& raw,
                                            const std::shared_ptr<CCandidateLinesResultSet>& candidates);

// The location of a path with offsets (metres from the path's start and end): InvalidOffsets when they come to
// twice the path or more; scaled to leave 1 m when they come to more than the path; whole lines cut off both ends,
// never the last one left.
CLocation::Ptr PruneAndCreateLocation(uint32_t id, std::vector<CAbstractOpenLRLine::Ptr>&& path, double positive,
                                      double negative);
}  // namespace OpenLR::LineDecoder
