// The leak check of a sanitizer tree's program that links Objective-C, run at its exit before Foundation's own exit
// handler: that one drops the references to what GNUstep's classes keep for the whole process (their placeholder
// objects, the time zones read), which the check would then report as leaks. It runs once, so the sanitizer's own
// check at exit does not run again. Linked into every such program (cmake/MorvaObjC.cmake).
#import <Foundation/NSObject.h>

#include <sanitizer/lsan_interface.h>
#include <stdlib.h>

static void CheckLeaks(void)
{
    __lsan_do_leak_check();
}

@interface MorvaFoundationLeakCheck : NSObject
@end

@implementation MorvaFoundationLeakCheck
// Called as the runtime loads the class, once the program's selectors are known. Foundation sets its exit handler
// up as its root class is initialised, and exit handlers run last set up first.
+ (void)load
{
    [NSObject class];
    atexit(CheckLeaks);
}
@end
