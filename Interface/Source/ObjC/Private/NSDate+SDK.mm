#import "ObjC/Private/NSDate+SDK.h"

#include <cmath>
#include <limits>

@implementation NSDate (SDK)

+ (NSDate*)dateWithTimepoint:(Morva::TimePoint)timepoint
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timepoint.time_since_epoch());
    return [self dateWithTimeIntervalSince1970:static_cast<NSTimeInterval>(seconds.count())];
}

- (Morva::TimePoint)chronoTimepoint
{
    using Microseconds = Morva::TimePoint::duration;
    constexpr double limit = static_cast<double>(std::numeric_limits<Microseconds::rep>::max() / 1'000'000);
    const double seconds = std::floor([self timeIntervalSince1970]);
    if (!(seconds > -limit))
        return Morva::TimePoint::min();
    if (!(seconds < limit))
        return Morva::TimePoint::max();
    return Morva::TimePoint(std::chrono::seconds(static_cast<long long>(seconds)));
}

@end
