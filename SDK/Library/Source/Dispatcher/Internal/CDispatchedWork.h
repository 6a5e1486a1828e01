#pragma once

#include "Library/Source/Dispatcher/CDispatchedHandler.h"

#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace Library::Internal
{
// One entry of the dispatcher's queue: a handler given to RunAsync, or a named function that the dispatcher
// queues as it is, without a handler around it, so that posting it allocates nothing more than the function.
// Only a default-constructed entry is empty: the queue's answer once it stopped.
class CDispatchedWork
{
public:
    CDispatchedWork() = default;
    // handler must not be null.
    explicit CDispatchedWork(std::shared_ptr<CDispatchedHandler> handler) : m_work(std::move(handler)) {}
    CDispatchedWork(const char* name, std::function<void()>&& function)
        : m_work(TNamedFunction{std::move(function), name})
    {
    }

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(m_work); }

    // Runs the handler, or the function; an empty function throws std::bad_function_call, as a handler's does.
    void Run()
    {
        if (auto* function = std::get_if<TNamedFunction>(&m_work))
            function->m_fnWork();
        else
            std::get<std::shared_ptr<CDispatchedHandler>>(m_work)->Run();
    }

    const char* GetName() const
    {
        if (const auto* function = std::get_if<TNamedFunction>(&m_work))
            return function->m_szName;
        return std::get<std::shared_ptr<CDispatchedHandler>>(m_work)->GetName();
    }

private:
    struct TNamedFunction
    {
        std::function<void()> m_fnWork;
        const char* m_szName;  // not owned, as a handler's name
    };

    std::variant<std::monostate, std::shared_ptr<CDispatchedHandler>, TNamedFunction> m_work;
};
}  // namespace Library::Internal
