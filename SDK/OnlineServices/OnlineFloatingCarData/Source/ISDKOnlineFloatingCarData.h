#pragma once

// Floating car data: while the online session is connected, the vehicle's own movement is sampled every 5 s into
// 40-byte records (where, when, how fast, which way, in which country, on which network), which are uploaded once a
// minute as one message to the message service. Fixes of the position simulator are left out.
//
//   std::unique_ptr<Online::ISDKOnlineFloatingCarData> fcd = Online::CreateOnlineFloatingCarDataService(services);
//   fcd->RunService(true);   // collects from the next change of the session to a connected state
//   ...
//   fcd->RunService(false);

namespace Online
{
class ISDKOnlineFloatingCarData
{
public:
    virtual ~ISDKOnlineFloatingCarData() = default;

    // Follows the session's status while running; stopping also stops collecting.
    virtual void RunService(bool run) = 0;
};
}  // namespace Online
