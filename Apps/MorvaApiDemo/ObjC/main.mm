// The engine's public Objective-C interface as an application uses it, its classes alone: a plain main that runs
// the main queue as the application's run loop would, through the steps below in their order. It prints the same
// lines as its C++ twin (Cpp/main.cpp), read through the Objective-C classes.
#import "ObjCRuntime/AutoreleasePool.h"

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/ObjC/ValuesStep.h"

int main()
{
    ObjCRuntime::AutoreleasePool pool;
    const MorvaApiDemo::Step steps[] = {
        {"values", MorvaApiDemo::ShowValues},
    };
    return MorvaApiDemo::RunSteps(steps) ? 0 : 1;
}
