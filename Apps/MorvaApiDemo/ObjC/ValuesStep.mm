#import "MorvaApiDemo/ObjC/ValuesStep.h"

#import "ObjC/Private/NSDate+SDK.h"
#import "ObjC/Private/UIColor+SDK.h"
#import "ObjC/Private/UIImage+SDK.h"

#import <Foundation/NSCalendar.h>
#import <Foundation/NSTimeZone.h>

#include "MorvaApiDemo/Common/DemoValues.h"

#include <cmath>

namespace MorvaApiDemo
{
namespace
{
UtcTime UtcTimeOf(NSDate* date)
{
    NSCalendar* calendar = [[[NSCalendar alloc] initWithCalendarIdentifier:NSCalendarIdentifierGregorian] autorelease];
    [calendar setTimeZone:[NSTimeZone timeZoneWithName:@"UTC"]];
    NSDateComponents* parts =
        [calendar components:NSYearCalendarUnit | NSMonthCalendarUnit | NSDayCalendarUnit | NSHourCalendarUnit |
                             NSMinuteCalendarUnit | NSSecondCalendarUnit
                    fromDate:date];
    return {[parts year], [parts month], [parts day], [parts hour], [parts minute], [parts second]};
}

// The colour's components as bytes, or no colour for nil.
Morva::Color BytesOf(UIColor* color)
{
    CGFloat components[4] = {0, 0, 0, 0};
    if (color == nil || ![color getRed:&components[0] green:&components[1] blue:&components[2] alpha:&components[3]])
        return {};
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(std::lround(components[index] * 255)); };
    return {byte(0), byte(1), byte(2), byte(3)};
}
}  // namespace

void ShowValues(const StepRun& step)
{
    NSDate* departure = [NSDate dateWithTimepoint:DepartureTime()];
    step.Print("departure time " + DescribeTime(UtcTimeOf(departure)));
    const auto wholeSecond = std::chrono::floor<std::chrono::seconds>(DepartureTime());
    if ([departure chronoTimepoint] != wholeSecond)
        return step.Finish("the departure time came back as another second");

    UIColor* route = [UIColor colorWithSdkColor:RouteColor()];
    step.Print("route colour " + DescribeColor(BytesOf(route)));
    if (route == nil || [route sdkColor] != RouteColor())
        return step.Finish("the route colour came back as another colour");
    UIColor* none = [UIColor colorWithSdkColor:Morva::Color{}];
    step.Print("no colour " + DescribeColor(BytesOf(none)));
    if (none != nil)
        return step.Finish("no colour became a colour");

    UIImage* marker = [UIImage imageWithSdkImage:MarkerPicture()];
    const std::shared_ptr<Morva::Map::Image> back = [marker sdkImage];
    if (back == nullptr)
        return step.Finish("the marker picture did not come back");
    step.Print("marker picture " + DescribeImage(*back));
    step.Finish();
}
}  // namespace MorvaApiDemo
