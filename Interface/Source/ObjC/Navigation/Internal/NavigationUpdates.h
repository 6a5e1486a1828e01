#pragma once

// MVNavigation's forwarding of the navigation manager's signals: one adapter per signal, each calling the delegate's
// method for it with the record converted, only when the delegate answers the method, while the object lives (it is
// held weakly). The adapters belong to the registry of the public interface (Morva::PermanentSignals).

#import "ObjCRuntime/WeakReference.h"

#include "Core/Navigation/NavigationManager.h"
#include "Core/Private/PermanentSignals.h"

#include <unordered_set>

namespace ObjCNavigation
{
// The navigation is the MVNavigation the weak reference holds.
std::unordered_set<Morva::PermanentSignals::Slot*> ForwardUpdates(const ObjCRuntime::WeakReference& weakSelf,
                                                                  Morva::Navigation::NavigationManager& manager);
}  // namespace ObjCNavigation
