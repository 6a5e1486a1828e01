/*
 * Loads and initializes the network, registers an online session with the service locator and
 * marks it connected on the engine; the destructor undoes this in reverse order.
 */
#include "MorvaHost/OnlineHost.h"

#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "PAL/Network/CLowNet.h"

#include <stdexcept>

namespace MorvaHost
{
COnlineHost::COnlineHost(const Context::CEngineContext& engine) : m_engine(engine)
{
    CLowNet::NetLoad();
    if (!CLowNet::NetInitialize())
        throw std::runtime_error("no network interface is up");
    m_pSession = std::make_unique<Online::CSDKOnline>(engine.Dispatcher(), engine.Timer());
    Online::OnlineServiceLocator::Provide(*m_pSession);
    m_engine.OnEngine([this] { m_pSession->SetStatus(Online::ISDKOnline::Connected); });
}

COnlineHost::~COnlineHost()
{
    // The session stays owned here, so the locator is reset before the session it was given is
    // destroyed.
    Online::OnlineServiceLocator::Reset();
    m_engine.OnEngine([this] { m_pSession.reset(); });
    CLowNet::NetDeinitialize();
    CLowNet::NetUnload();
}
}  // namespace MorvaHost
