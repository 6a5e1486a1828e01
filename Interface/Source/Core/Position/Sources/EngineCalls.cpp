#include "Core/Position/Sources/EngineCalls.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Morva::Position
{
void RunOnEngine(const char* name, const std::function<void()>& work)
{
    Library::CDispatcher& dispatcher = ::Context::CEngineContext::Running().Dispatcher();
    if (!dispatcher.RunSync(Library::CDispatchedHandler::Create(name, [&work] { work(); })))
        throw std::runtime_error(std::string(name) + ": the engine stopped before it ran");
}

void QueueOnEngine(const char* name, std::function<void()> work)
{
    ::Context::CEngineContext::Running().Dispatcher().RunAsync(
        Library::CDispatchedHandler::Create(name, std::move(work)));
}
}  // namespace Morva::Position
