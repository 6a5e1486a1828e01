#pragma once

#include "Library/Source/Dispatcher/CDispatcher.h"

#include <utility>

namespace RouteCompute
{
// The one emission rule of the routing signals: at once on the engine dispatcher's thread, else queued there as the
// handler tagged `Library::kEmitSignalTag` with copies of the arguments.
template <class Signal, class... Args>
void EmitOnDispatcher(Library::CDispatcher& dispatcher, Signal& signal, Args&&... args)
{
    dispatcher.EmitSignal(signal, std::forward<Args>(args)...);
}
}  // namespace RouteCompute
