#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"

namespace DriveReplay
{
// A remote control that only holds its flags: a drive watched the way a developer watches one, the scout on its
// short interval with "scout".
class CRemoteFlags : public Online::ISDKOnlineRemoteControl
{
public:
    explicit CRemoteFlags(const Root::CString& flags) : m_flags(flags) {}

    // Flags alone: a replay serves no client, so there is nothing to start and no command to hand on.
    bool Run(bool) override { return false; }
    void SetHandler(CommandHandler&&, FrameCounter&&) override {}
    Root::CString GetFlags() const override { return m_flags; }
    void SetFlags(const Root::CString& flags) override { m_flags = flags; }

private:
    Root::CString m_flags;
};
}  // namespace DriveReplay
