#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>

namespace Online
{
// The developer remote control as the engine's modules see it: started and stopped by the debug interface, given
// the application's own commands and frame counter, and a free text of flags that names what a developer watches
// ("recompute", "scout"), read on the dispatcher and replaced by the remote control's own commands.
// Held by Online::RemoteControlServiceLocator; the engine runs as well without one.
//
//   if (RemoteControlFlags(Online::RemoteControlServiceLocator::Find()) == "scout") ...
class ISDKOnlineRemoteControl
{
public:
    // Takes a command line the language does not know; true when it handled it.
    using CommandHandler = std::function<bool(const Root::CString& line)>;
    using FrameCounter = std::function<uint32_t()>;

    virtual ~ISDKOnlineRemoteControl() = default;

    // Starts (true) or stops (false) the servers; true when the state changed.
    virtual bool Run(bool bStart) = 0;
    // Replaces both; an empty function clears.
    virtual void SetHandler(CommandHandler&& handler, FrameCounter&& frameCounter) = 0;
    virtual Root::CString GetFlags() const = 0;
    virtual void SetFlags(const Root::CString& flags) = 0;
};

// The flags of the remote control, the empty text when there is none.
inline Root::CString RemoteControlFlags(const ISDKOnlineRemoteControl* remoteControl)
{
    return remoteControl ? remoteControl->GetFlags() : Root::CString();
}
}  // namespace Online
