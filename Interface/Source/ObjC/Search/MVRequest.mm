#import "ObjC/Search/MVRequest.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>
#import <Foundation/NSLocale.h>

@implementation MVRequest

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _maxResultsCount = 10;
    _preferredLanguage = [[[NSLocale preferredLanguages] firstObject] retain];
    return self;
}

- (void)dealloc
{
    [_preferredLanguage release];
    [super dealloc];
}

- (NSUInteger)maxResultsCount
{
    return _maxResultsCount;
}

- (void)setMaxResultsCount:(NSUInteger)count
{
    _maxResultsCount = count;
}

- (NSString*)preferredLanguage
{
    return _preferredLanguage;
}

- (void)setPreferredLanguage:(NSString*)language
{
    [language retain];
    [_preferredLanguage release];
    _preferredLanguage = language;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"MaxResultsCount: %lu\nPrefferedLanguage: %@\n",
                                      static_cast<unsigned long>(_maxResultsCount), _preferredLanguage];
}

+ (MVSearchResultState)resultStateFromSdkState:(Morva::Search::SearchResultState)state
{
    const auto number = static_cast<NSInteger>(state);
    if (number < MVSearchResultStateSuccess || number > MVSearchResultStateTimeout)
        [NSException raise:NSInvalidArgumentException format:@"Unknown Morva::Search::SearchResultState value!"];
    return static_cast<MVSearchResultState>(number);
}

@end
