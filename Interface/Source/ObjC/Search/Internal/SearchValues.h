#pragma once

// What the search classes share in converting: texts both ways, coordinates and boxes that are nil when the engine's
// value is not valid, the explicit zero of a missing coordinate (a message to nil returns no zeroed struct here), and
// the highlights of a name as ranges of the NSString's own letters.

#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

#import "ObjC/Position/MVGeoBoundingBox.h"
#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Search/SearchResult.h"

#include <cstdint>
#include <string>

namespace MorvaObjC
{
// Autoreleased; nil for a text that is not valid UTF-8.
NSString* StringOf(const std::string& text);
// Empty for nil.
std::string Utf8Of(NSString* text);

// Autoreleased; nil unless the coordinate is a valid one.
MVGeoCoordinate* CoordinateOrNil(const Morva::Position::GeoCoordinates& coordinate);
// Autoreleased; nil unless the box is a valid one.
MVGeoBoundingBox* BoxOrNil(const Morva::Position::GeoBoundingBox& box);

// A count of the public interface within the 32 bits of the engine's, the largest one for more.
std::uint32_t CountOf(NSUInteger count);

// NSValues of NSRange, the highlights of name (start and length in code points) as ranges of its UTF-16 letters, as
// NSString counts them, within the name: a highlight reaching past the name's end is cut there, one beyond it or of
// no letters left out. Autoreleased.
NSSet* HighlightRanges(NSString* name, const Morva::Search::Highlights& highlights);
}  // namespace MorvaObjC
