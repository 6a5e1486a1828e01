/*
 * Keeps the tasks in one map by operation id, so that an id alone is enough to cancel a task or to
 * tell whether its result is still awaited. One mutex guards the map, and the id counter is atomic
 * and needs no lock. Cancelling leaves the entry registered; only the two remove methods erase it.
 */
#include "Core/Operations/OperationsManagerImpl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/AsyncTaskStatus.h"
#include "Library/Source/Async/CAsyncTask.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Log/Log.h"

namespace Morva::Operations
{
OperationsManager& OperationsManager::SharedOperationsManager()
{
    return OperationsManagerImpl::SharedOperationsManager();
}

OperationsManagerImpl& OperationsManagerImpl::SharedOperationsManager()
{
    static OperationsManagerImpl registry;
    return registry;
}

OperationId OperationsManagerImpl::GenerateId()
{
    // Incremented before it is returned, so the first id is 1 and 0 stays free to mean no
    // operation.
    return ++m_nLastId;
}

bool OperationsManagerImpl::AddOperation(std::shared_ptr<Library::CAsyncTaskBase> task, OperationId id,
                                         CancelledAnswer cancelled)
{
    std::lock_guard lock(m_mutex);
    // emplace does not overwrite: if 7 is taken, a second registration under 7 leaves the first
    // task and its answer in place and drops the new ones.
    if (!m_operations.emplace(id, Operation{std::move(task), std::move(cancelled)}).second)
    {
        MORVA_LOG(Error) << "Operation id " << id << " is already used by another operation!";
        return false;
    }
    return true;
}

void OperationsManagerImpl::RemoveOperation(OperationId id)
{
    std::lock_guard lock(m_mutex);
    if (m_operations.erase(id) == 0)
        MORVA_LOG(Error) << "Operation with id " << id << " not found!";
}

bool OperationsManagerImpl::OperationExists(OperationId id)
{
    std::lock_guard lock(m_mutex);
    return m_operations.count(id) != 0;
}

// Looked up on the engine thread, where a request registers its task in a handler queued before the request
// returns the id: a cancel right after the request returned finds the task there.
void OperationsManagerImpl::CancelOperation(OperationId id)
{
    if (id == 0)
        return;
    // Without an engine no task runs to be cancelled.
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    if (!engine)
        return;
    engine->Dispatcher().RunAsync(Library::CDispatchedHandler::Create(
        nullptr,
        [this, id]
        {
            // Copied out under the lock and used after it is released: the answer may call
            // RemoveOperation, which takes the same non-recursive mutex and would deadlock. The
            // copy also keeps the task alive if its entry is erased meanwhile.
            Operation operation;
            {
                std::lock_guard lock(m_mutex);
                if (const auto found = m_operations.find(id); found != m_operations.end())
                    operation = found->second;
            }
            // Covers an unknown id as well as an operation registered with an empty task, whose
            // answer is then not called either.
            if (!operation.task)
                return;
            operation.task->Cancel();
            if (operation.cancelled)
                operation.cancelled();
        }));
}

void OperationsManagerImpl::RemoveAllOperations()
{
    std::lock_guard lock(m_mutex);
    // Handlers are removed before the entries, so a task that is still held elsewhere cannot
    // report for an id the registry has forgotten.
    for (const auto& [id, operation] : m_operations)
    {
        if (operation.task)
            operation.task->RemoveHandlers();
    }
    m_operations.clear();
}

OperationStatus OperationsManagerImpl::AsyncStatusToOperationStatus(const Library::AsyncTaskStatus& status)
{
    if (status.GetStatus() > Library::AsyncTaskStatus::Timeout)
        return {OperationStatus::Error, {}};
    return {static_cast<OperationStatus::Kind>(status.GetStatus()), status.GetMessage().GetBuffer()};
}
}  // namespace Morva::Operations
