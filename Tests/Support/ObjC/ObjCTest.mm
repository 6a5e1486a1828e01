#import "Support/ObjC/ObjCTest.h"

#import "ObjCRuntime/CatchException.h"

#include "Dispatch/MainQueueLoop.h"

namespace MorvaTest
{
Raised CatchRaised(const std::function<void()>& body)
{
    NSException* raised = ObjCRuntime::CatchException(body);
    if (raised == nil)
        return {};
    return {Text([raised name]), Text([raised reason])};
}

bool ObjCTest::RunMainQueueUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    return Dispatch::RunMainQueueUntil(done, timeout);
}

void ObjCTest::TearDown()
{
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
}

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}
}  // namespace MorvaTest
