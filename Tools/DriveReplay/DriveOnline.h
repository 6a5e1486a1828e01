#pragma once

#include <memory>
#include <string>

namespace Online
{
class CSDKOnline;
}  // namespace Online

namespace RouteCompute
{
struct RoutingMaps;
}  // namespace RouteCompute

namespace Routing
{
class ISDKRouting;
}  // namespace Routing

namespace DriveReplay
{
// The engine online for a drive, for as long as this lives: the network up, a connected session, map streaming on,
// and online routing over the system's own directions service at the origin given (scheme, host and port), its
// routes placed on the maps given. Made once routing is made and before navigation, which finds the online routing
// service when it is made.
class CDriveOnline
{
public:
    CDriveOnline(Routing::ISDKRouting& routing, const RouteCompute::RoutingMaps& maps, const std::string& directions);
    ~CDriveOnline();
    CDriveOnline(const CDriveOnline&) = delete;
    CDriveOnline& operator=(const CDriveOnline&) = delete;

private:
    std::unique_ptr<Online::CSDKOnline> m_pSession;
};
}  // namespace DriveReplay
