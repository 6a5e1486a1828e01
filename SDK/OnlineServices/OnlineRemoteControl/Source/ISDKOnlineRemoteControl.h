#pragma once

#include "Root/Source/String/CString.h"

namespace Online
{
// The developer remote control as the engine's modules see it: a free text of flags that names what a developer
// watches ("recompute", "scout"), read on the dispatcher and replaced by the remote control's own commands.
// Held by Online::RemoteControlServiceLocator; the engine runs as well without one.
//
//   if (RemoteControlFlags(Online::RemoteControlServiceLocator::Find()) == "scout") ...
class ISDKOnlineRemoteControl
{
public:
    virtual ~ISDKOnlineRemoteControl() = default;

    virtual Root::CString GetFlags() const = 0;
    virtual void SetFlags(const Root::CString& flags) = 0;
};

// The flags of the remote control, the empty text when there is none.
inline Root::CString RemoteControlFlags(const ISDKOnlineRemoteControl* remoteControl)
{
    return remoteControl ? remoteControl->GetFlags() : Root::CString();
}
}  // namespace Online
