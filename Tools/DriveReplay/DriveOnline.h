#pragma once

#include <memory>
#include <string>

namespace Context
{
class CEngineContext;
}  // namespace Context

namespace Online
{
class CSDKOnline;
}  // namespace Online

namespace DriveReplay
{
// The engine online for a drive, for as long as this lives: the network up, a connected session, map streaming on,
// and online routing over the system's own directions service at the origin given (scheme, host and port), its
// routes placed on the engine's maps. Made once the engine's routing is made and before navigation, which finds the
// online routing service when it is made.
class CDriveOnline
{
public:
    CDriveOnline(Context::CEngineContext& engine, const std::string& directions);
    ~CDriveOnline();
    CDriveOnline(const CDriveOnline&) = delete;
    CDriveOnline& operator=(const CDriveOnline&) = delete;

private:
    std::unique_ptr<Online::CSDKOnline> m_pSession;
};
}  // namespace DriveReplay
