#import "ObjC/Routing/MVDynamicPenalty.h"

#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Routing/MVRoadElement.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>

@implementation MVDynamicPenalty

- (void)dealloc
{
    [_avoidCountries release];
    [_avoidRoadElements release];
    [_avoidTrafficElements release];
    [super dealloc];
}

- (NSSet*)avoidCountries
{
    return _avoidCountries;
}

- (void)setAvoidCountries:(NSSet*)countries
{
    [countries retain];
    [_avoidCountries release];
    _avoidCountries = countries;
}

- (NSSet*)avoidRoadElements
{
    return _avoidRoadElements;
}

- (void)setAvoidRoadElements:(NSSet*)elements
{
    [elements retain];
    [_avoidRoadElements release];
    _avoidRoadElements = elements;
}

- (NSSet*)avoidTrafficElements
{
    return _avoidTrafficElements;
}

- (void)setAvoidTrafficElements:(NSSet*)events
{
    [events retain];
    [_avoidTrafficElements release];
    _avoidTrafficElements = events;
}

- (Morva::Router::DynamicPenalty)generateSdkDynamicPenalty
{
    Morva::Router::DynamicPenalty penalty;
    NSArray* const countries = [_avoidCountries allObjects];
    for (NSUInteger i = 0; i < [countries count]; ++i)
        if (NSString* const country = [NSString cast:[countries objectAtIndex:i]])
            penalty.AddCountryAvoid([country UTF8String]);
    NSArray* const elements = [_avoidRoadElements allObjects];
    for (NSUInteger i = 0; i < [elements count]; ++i)
        if (MVRoadElement* const element = [MVRoadElement cast:[elements objectAtIndex:i]])
            penalty.AddRoadElementAvoid([element sdkRoadElementPtr]);
    NSArray* const events = [_avoidTrafficElements allObjects];
    for (NSUInteger i = 0; i < [events count]; ++i)
        if (MVTrafficEvent* const event = [MVTrafficEvent cast:[events objectAtIndex:i]])
            penalty.AddTrafficAvoid([event sdkTrafficNotificationInfo]);
    return penalty;
}

@end
