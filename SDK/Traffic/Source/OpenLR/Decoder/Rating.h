#pragma once

#include "Traffic/Source/OpenLR/Data/LocationReference.h"
#include "Traffic/Source/OpenLR/Decoder/DecoderProperties.h"
#include "Traffic/Source/OpenLR/Map/OpenLRLine.h"

#include <memory>

namespace OpenLR
{
// The category of a form of way of a line against that of a point (row: the point's, column: the line's).
namespace CFormOfWayRatingTable
{
CRatingCategory GetRating(CFormOfWay point, CFormOfWay line);
}

namespace OpenLRRating
{
constexpr int kRejected = -1;

// How well the line fits the point, up to 1200: distance (metres from the point to the line), road class, form of
// way and bearing near measure (metres along the line to the point's projection). A point made from plain
// coordinates has no class or form of way of its own: both rate Excellent. kRejected when the bearing cannot be
// taken or differs by more than the properties allow.
int GetRating(const COpenLRDecoderProperties& properties, double distance,
              const CAbstractLocationReferencePoint& point, const std::shared_ptr<CAbstractOpenLRLine>& line,
              double measure, bool fromGeoCoordinates);
}  // namespace OpenLRRating
}  // namespace OpenLR
