#pragma once

// A call of the Morva:: layer from an Objective-C method. What it throws (std::logic_error while the framework does
// not run, std::runtime_error when the engine stopped before the call ran) must not cross the application's frames:
// it is logged, and the method goes on as if the call had done nothing.
//
//   ObjCPrivate::CallEngine("startUpdatingPosition", [] { positioning.StartPositioning(); });

#include "Root/Source/Log/Log.h"

#include <exception>

namespace ObjCPrivate
{
// True when the call returned.
template <class Call> bool CallEngine(const char* what, Call&& call)
{
    try
    {
        call();
        return true;
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << what << " failed: " << error.what();
        return false;
    }
}
}  // namespace ObjCPrivate
