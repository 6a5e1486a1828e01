#pragma once

// What every search-like request of the interface has: how many results it wants and in which language, and the
// states a search or detail request ends in. Main thread.
//
//   MVSearchRequest* request = [[MVSearchRequest alloc] initWithQuery:@"Avenue Princesse Grace" atLocation:centre];
//   [request setMaxResultsCount:3];

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Search/SearchResultState.h"

// The numbers of Morva::Search::SearchResultState.
typedef NS_ENUM(NSInteger, MVSearchResultState) {
    MVSearchResultStateSuccess = 0,
    MVSearchResultStateError = 1,
    MVSearchResultStateNetworkUnavailable = 2,
    // A newer search started before this one finished.
    MVSearchResultStateCancelled = 3,
    MVSearchResultStateInvalidResponse = 4,
    MVSearchResultStateTimeout = 5,
};

@interface MVRequest : NSObject
{
    NSUInteger _maxResultsCount;
    NSString* _preferredLanguage;
}

// At most 10 results, in the device's first preferred language.
- (instancetype)init;

// Counts beyond the engine's 32 bits ask for as many as it counts.
- (NSUInteger)maxResultsCount;
- (void)setMaxResultsCount:(NSUInteger)count;
// A language tag ("fr-FR"); nil for the engine's own.
- (NSString*)preferredLanguage;
- (void)setPreferredLanguage:(NSString*)language;
// "MaxResultsCount: ...\nPrefferedLanguage: ...\n"
- (NSString*)debugDescription;

// The state of the same number; another number raises NSInvalidArgumentException.
+ (MVSearchResultState)resultStateFromSdkState:(Morva::Search::SearchResultState)state;
@end
