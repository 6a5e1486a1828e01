// The engine's public C++ interface as an application uses it, Morva:: alone: a plain main that runs the main queue
// as the application's run loop would, through the steps below in their order. Its Objective-C twin
// (ObjC/main.mm) prints the same lines through the MV classes.
#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Cpp/ValuesStep.h"

int main()
{
    const MorvaApiDemo::Step steps[] = {
        {"values", MorvaApiDemo::ShowValues},
    };
    return MorvaApiDemo::RunSteps(steps) ? 0 : 1;
}
