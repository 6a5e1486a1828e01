#pragma once

#include "Library/Source/Async/IExecutor.h"

#include <exception>
#include <memory>

namespace Library::Internal
{
// What a continuation does once its source resolves, the same for every continuation and so compiled once: pass
// the outcome on, or run the continuation, inline or on its executor. The typed steps are the virtual functions
// that CContinuation implements.
class CContinuationCore : public std::enable_shared_from_this<CContinuationCore>
{
public:
    CContinuationCore(const CContinuationCore&) = delete;
    CContinuationCore& operator=(const CContinuationCore&) = delete;

protected:
    CContinuationCore(IExecutor* executor, const char* name) : m_pExecutor(executor), m_szName(name) {}
    ~CContinuationCore() = default;

    // Once, when the source resolves.
    void Resolved();

private:
    class CPostedRun;

    // Settles the promise and returns true when the source's outcome only passes through.
    virtual bool PassOn() = 0;
    // Runs the continuation, which settles the promise, and ends it.
    virtual void Run() = 0;
    // Ends the continuation unrun: a promise still unsettled fails with the failure, or breaks without one.
    virtual void End(std::exception_ptr failure) = 0;

    void Post(const std::shared_ptr<CContinuationCore>& self);

    IExecutor* m_pExecutor;
    const char* m_szName;
};
}  // namespace Library::Internal
