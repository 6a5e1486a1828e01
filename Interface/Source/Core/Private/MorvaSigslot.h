#pragma once

// The signals of the Morva:: interface: the engine's signals and slots (PAL/System/Sigslot.h) with the
// single-threaded policy, for signals that are connected, emitted and disconnected on the main thread only.
//
//   struct CListener : Morva::Sigslot::has_slots<> { void OnStatus(Morva::Online::EStatus status); };
//   Morva::Sigslot::signal<Morva::Online::EStatus> statusChanged;
//   statusChanged.connect(&listener, &CListener::OnStatus);

#include "PAL/System/Sigslot.h"

namespace Morva::Sigslot
{
using single_threaded = sigslot::single_threaded;

template <class Policy = single_threaded> using has_slots = sigslot::has_slots<Policy>;

template <class... Args> using signal = sigslot::signal_with_thread_policy<single_threaded, Args...>;
}  // namespace Morva::Sigslot
