#import "ObjC/Search/Internal/SearchValues.h"

#import <Foundation/NSValue.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace MorvaObjC
{
namespace
{
bool IsLeadingSurrogate(unichar letter)
{
    return letter >= 0xD800 && letter <= 0xDBFF;
}

// Where each code point of the text begins among its UTF-16 letters, and the end of the text last: one more entry
// than the text has code points.
std::vector<NSUInteger> CodePointStarts(NSString* text)
{
    const NSUInteger length = [text length];
    std::vector<NSUInteger> starts;
    starts.reserve(length + 1);
    for (NSUInteger at = 0; at < length; ++at)
    {
        starts.push_back(at);
        if (IsLeadingSurrogate([text characterAtIndex:at]) && at + 1 < length)
            ++at;
    }
    starts.push_back(length);
    return starts;
}
}  // namespace

NSString* StringOf(const std::string& text)
{
    return [NSString stringWithUTF8String:text.c_str()];
}

std::string Utf8Of(NSString* text)
{
    const char* const bytes = text != nil ? [text UTF8String] : nullptr;
    return bytes != nullptr ? std::string(bytes) : std::string();
}

MVGeoCoordinate* CoordinateOrNil(const Morva::Position::GeoCoordinates& coordinate)
{
    if (!coordinate.IsValidGeo())
        return nil;
    return [[[MVGeoCoordinate alloc] initWithSdkCoordinate:coordinate] autorelease];
}

MVGeoBoundingBox* BoxOrNil(const Morva::Position::GeoBoundingBox& box)
{
    if (!box.IsValid())
        return nil;
    return [[[MVGeoBoundingBox alloc] initWithSdkBoundingBox:box] autorelease];
}

std::uint32_t CountOf(NSUInteger count)
{
    return static_cast<std::uint32_t>(std::min<NSUInteger>(count, std::numeric_limits<std::uint32_t>::max()));
}

NSSet* HighlightRanges(NSString* name, const Morva::Search::Highlights& highlights)
{
    NSMutableSet* const ranges = [NSMutableSet setWithCapacity:highlights.size()];
    const std::vector<NSUInteger> starts = CodePointStarts(name);
    const long points = static_cast<long>(starts.size()) - 1;
    for (const Morva::Search::Highlight& highlight : highlights)
    {
        const long first = std::clamp<long>(highlight.first, 0, points);
        const long end = std::clamp<long>(static_cast<long>(highlight.first) + highlight.second, first, points);
        if (end == first)
            continue;
        const NSUInteger location = starts[static_cast<size_t>(first)];
        [ranges addObject:[NSValue valueWithRange:NSMakeRange(location, starts[static_cast<size_t>(end)] - location)]];
    }
    return [[ranges copy] autorelease];
}
}  // namespace MorvaObjC
