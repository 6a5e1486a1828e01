/*
 * Builds named units of work, directly or through the Create functions, and runs their main
 * function followed by the optional after-function.
 */
#include "Library/Source/Dispatcher/CDispatchedHandler.h"

#include <utility>

namespace Library
{
CDispatchedHandler::CDispatchedHandler(const char* name, Function main) : m_fnMain(std::move(main)), m_szName(name) {}

CDispatchedHandler::CDispatchedHandler(const char* name, Function main, Function after)
    : m_fnMain(std::move(main)), m_fnAfter(std::move(after)), m_szName(name)
{
}

// The other constructors leave both numbers at 0 through the member initialisers.
CDispatchedHandler::CDispatchedHandler(const char* name, unsigned long taskId, unsigned long taskData, Function main)
    : m_fnMain(std::move(main)), m_szName(name), m_nTaskId(taskId), m_nTaskData(taskData)
{
}

std::shared_ptr<CDispatchedHandler> CDispatchedHandler::Create(const char* name, Function main)
{
    return std::make_shared<CDispatchedHandler>(name, std::move(main));
}

std::shared_ptr<CDispatchedHandler> CDispatchedHandler::Create(const char* name, Function main, Function after)
{
    return std::make_shared<CDispatchedHandler>(name, std::move(main), std::move(after));
}

std::shared_ptr<CDispatchedHandler> CDispatchedHandler::Create(const char* name, unsigned long taskId,
                                                               unsigned long taskData, Function main)
{
    return std::make_shared<CDispatchedHandler>(name, taskId, taskData, std::move(main));
}

void CDispatchedHandler::Run()
{
    // An exception from the main function leaves here at once, so the after-function is skipped;
    // the caller has to deal with it.
    m_fnMain();
    // An empty std::function tests false, which is how work built without an after-function ends
    // here.
    if (m_fnAfter)
        m_fnAfter();
}
}  // namespace Library
