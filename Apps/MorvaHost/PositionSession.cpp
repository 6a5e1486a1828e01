#include "MorvaHost/PositionSession.h"

#include "MorvaHost/CommandClock.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Search/Source/Search/Module/ISDKSearch.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Root/Source/Base/CSingleton.h"

#include <stdexcept>

namespace MorvaHost
{
PositionSession::PositionSession()
{
    // The roads ahead of a fix and the candidates of a snap are found through the engine's shared search module.
    Search::ISDKSearch::SharedInstance()->Initialize();
    OnEngine([] { Module().Initialize(); });
}

PositionSession::~PositionSession()
{
    try
    {
        OnEngine([] { Module().Deinitialize(); });
    }
    catch (const std::runtime_error&)
    {
        // The engine thread is gone already: nothing of the module runs any more.
    }
    Root::CSingleton<Library::CTimer>::ref().Terminate();
    Search::ISDKSearch::SharedInstance()->Deinitialize();
}

Position::CSDKPosition& PositionSession::Module()
{
    return Position::CSDKPosition::SharedPrivateInstance();
}

void PositionSession::OnEngine(const std::function<void()>& work)
{
    if (!Root::CSingleton<Library::CDispatcher>::ref().RunSync(Library::CDispatchedHandler::Create("Host", work)))
        throw std::runtime_error("the engine thread is not running");
}

bool PositionSession::WaitOnEngine(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    return CommandClock::RunUntil(
        [&]
        {
            bool holds = false;
            OnEngine([&] { holds = condition(); });
            return holds;
        },
        deadline);
}
}  // namespace MorvaHost
