/*
 * Takes an engine online in steps that build on each other: the network, a connected session, map
 * streaming, then online routing. The session and the routing service are published through global
 * locators, so the destructor withdraws each before what it rests on goes away, in the reverse
 * order.
 */
#include "DriveReplay/DriveOnline.h"

#include "DriveReplay/DriveEngine.h"

#include "Context/Source/ContextEngine/CEngineContext.h"

#include "OnlineServices/OnlineRouting/Source/COnlineRoutingSettings.h"
#include "OnlineServices/OnlineRouting/Source/CSDKOnlineComputing.h"
#include "OnlineServices/OnlineRouting/Source/RoutingServiceLocator.h"
#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/Network/CLowNet.h"
#include "Root/Source/Base/CSingleton.h"

#include <stdexcept>

namespace DriveReplay
{
namespace
{
// A key the loopback service does not look at; never one of a real service.
constexpr const char* kKey = "drive-replay";
// Long: an answer's time on the host is no time of the drive's clock.
constexpr int32_t kRequestDeadline = 60000;

Library::COnlineMapManager& OnlineMaps()
{
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
}
}  // namespace

CDriveOnline::CDriveOnline(Context::CEngineContext& engine, const std::string& directions)
{
    CLowNet::NetLoad();
    if (!CLowNet::NetInitialize())
        throw std::runtime_error("no network interface is up for the online drive");
    m_pSession = std::make_unique<Online::CSDKOnline>(engine.Dispatcher(), engine.Timer());
    Online::OnlineServiceLocator::Provide(*m_pSession);
    // The status is set on the engine's thread, and OnEngine returns only once that is done, so
    // routing is set up over a session already connected.
    DriveEngine::OnEngine([this] { m_pSession->SetStatus(Online::ISDKOnline::Connected); });
    OnlineMaps().EnableStreaming(true);
    Online::COnlineRoutingSettings settings;
    settings.m_strMorvaServerUrl = directions.c_str();
    settings.m_strMorvaKey = kKey;
    settings.m_nRequestDeadline = kRequestDeadline;
    // The locator takes the service over, while the session above stays owned here.
    Online::RoutingServiceLocator::Provide(std::make_unique<Online::CSDKOnlineComputing>(
        engine.Routing(), engine.RoutingMaps(), settings,
        OnlineRouting::ExchangeScheduling{engine.Timer(), engine.CommonPool()}));
}

CDriveOnline::~CDriveOnline()
{
    Online::RoutingServiceLocator::Reset();
    OnlineMaps().EnableStreaming(false);
    // The locator lets go of the session first, so nobody can look up one already destroyed.
    Online::OnlineServiceLocator::Reset();
    // Destroyed on the engine's thread, and waited for, so the session is gone before the network
    // goes down.
    DriveEngine::OnEngine([this] { m_pSession.reset(); });
    CLowNet::NetDeinitialize();
    CLowNet::NetUnload();
}
}  // namespace DriveReplay
