#pragma once

#include <functional>
#include <memory>

namespace Library
{
// A named unit of work for the dispatcher: the main function, and an optional after-function that runs
// right after it on the same thread. The name and the two numbers only label the work for statistics; the
// name is not copied, so it must outlive the handler (a string literal in practice).
//
//   auto handler = Library::CDispatchedHandler::Create("UpdateRoute", [this] { UpdateRoute(); });
//   Root::CSingleton<Library::CDispatcher>::ref().RunAsync(handler);
class CDispatchedHandler
{
public:
    using Function = std::function<void()>;

    CDispatchedHandler(const char* name, Function main);
    CDispatchedHandler(const char* name, Function main, Function after);
    CDispatchedHandler(const char* name, unsigned long taskId, unsigned long taskData, Function main);

    // Object and reference count in one allocation.
    static std::shared_ptr<CDispatchedHandler> Create(const char* name, Function main);
    static std::shared_ptr<CDispatchedHandler> Create(const char* name, Function main, Function after);
    static std::shared_ptr<CDispatchedHandler> Create(const char* name, unsigned long taskId, unsigned long taskData,
                                                      Function main);

    // The main function, then the after-function if there is one. An empty main function throws
    // std::bad_function_call.
    void Run();

    const char* GetName() const { return m_szName; }
    unsigned long GetTaskId() const { return m_nTaskId; }
    unsigned long GetTaskData() const { return m_nTaskData; }

private:
    Function m_fnMain;
    Function m_fnAfter;
    const char* m_szName;
    unsigned long m_nTaskId = 0;
    unsigned long m_nTaskData = 0;
};
}  // namespace Library
