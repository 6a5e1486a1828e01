#pragma once

#include <functional>

namespace Morva
{
// The base of every object of the Morva:: interface that receives engine callbacks and hands them to the main thread:
// registered with the current UI-thread dispatcher from its construction to its destruction, so that a delivery it
// queued runs only while it lives. Its destruction drops what is still queued for it and waits for a delivery of it
// that runs on the main thread (not when the delivery itself destroys it).
//
//   class COnlineImpl : public OnlineManager, public Morva::HasUIThreadDispatch
//   {
//       void SdkStatusChanged(EOnlineStatus status) { Dispatch([this, status] { StatusChanged.emit(...); }); }
//   };
class HasUIThreadDispatch
{
public:
    // Throws std::logic_error when no dispatcher is provided.
    HasUIThreadDispatch();
    virtual ~HasUIThreadDispatch();
    HasUIThreadDispatch(const HasUIThreadDispatch&) = delete;
    HasUIThreadDispatch& operator=(const HasUIThreadDispatch&) = delete;

    // From any thread: queues the function for the main thread, dropped if this object is destroyed or the dispatcher
    // replaced before its turn; dropped at once when no dispatcher is provided.
    void Dispatch(std::function<void()>&& function);
};
}  // namespace Morva
