#pragma once

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CSingleton.h"

#include <utility>

namespace RouteCompute
{
// The one emission rule of the routing signals: at once on the engine dispatcher thread, else queued there as the
// handler tagged `Library::kEmitSignalTag` with copies of the arguments.
template <class Signal, class... Args>
void EmitOnDispatcher(Signal& signal, Args&&... args)
{
    Root::CSingleton<Library::CDispatcher>::ref().EmitSignal(signal, std::forward<Args>(args)...);
}
}  // namespace RouteCompute
