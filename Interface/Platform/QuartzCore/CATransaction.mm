#import "QuartzCore/CATransaction.h"

#import <Foundation/NSException.h>

#include <atomic>

namespace
{
thread_local NSUInteger t_nesting = 0;
std::atomic<NSUInteger> s_commits{0};
}  // namespace

@implementation CATransaction

+ (void)begin
{
    ++t_nesting;
}

+ (void)commit
{
    if (t_nesting == 0)
        [NSException raise:NSInternalInconsistencyException format:@"CATransaction commit without a begin"];
    if (--t_nesting == 0)
        ++s_commits;
}

+ (NSUInteger)nestingDepth
{
    return t_nesting;
}

+ (NSUInteger)commitCount
{
    return s_commits.load();
}

@end
