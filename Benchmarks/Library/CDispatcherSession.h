#pragma once

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CSingleton.h"

// The running engine dispatcher for a whole benchmark run: started on first use, shut down the engine's way
// at exit (before the dispatcher object itself is destroyed, because it is constructed after it).
class CDispatcherSession
{
public:
    static Library::CDispatcher& Dispatcher()
    {
        static CDispatcherSession session;
        return Root::CSingleton<Library::CDispatcher>::ref();
    }

private:
    CDispatcherSession() { Library::CDispatcher::CreateThread(); }
    ~CDispatcherSession()
    {
        auto& dispatcher = Root::CSingleton<Library::CDispatcher>::ref();
        dispatcher.RunAsync(Library::CDispatchedHandler::Create("Shutdown", [&dispatcher] { dispatcher.Terminate(); }));
        Library::CDispatcher::WaitForTermination();
    }
};
