#pragma once

#include "CorePinning.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CSingleton.h"

#include <functional>
#include <utility>

// The running engine dispatcher for a whole benchmark run: started on first use with its thread on the first core
// of the run, shut down the engine's way at exit (before the dispatcher object itself is destroyed, because it is
// constructed after it).
class CDispatcherSession
{
public:
    static Library::CDispatcher& Dispatcher()
    {
        static CDispatcherSession session;
        return Root::CSingleton<Library::CDispatcher>::ref();
    }

private:
    CDispatcherSession()
    {
        Library::CDispatcher::CreateThread();
        auto& dispatcher = Root::CSingleton<Library::CDispatcher>::ref();
        BenchmarkCores::PinConsumers(1, [&dispatcher](std::function<void()>&& work)
                                     { dispatcher.Post("Pin", 0, 0, std::move(work)); });
    }
    ~CDispatcherSession()
    {
        auto& dispatcher = Root::CSingleton<Library::CDispatcher>::ref();
        dispatcher.RunAsync(Library::CDispatchedHandler::Create("Shutdown", [&dispatcher] { dispatcher.Terminate(); }));
        Library::CDispatcher::WaitForTermination();
    }
};
