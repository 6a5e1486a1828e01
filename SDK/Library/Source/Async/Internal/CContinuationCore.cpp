#include "Library/Source/Async/Internal/CContinuationCore.h"

#include <memory>
#include <utility>

namespace Library::Internal
{
// The continuation on its executor: run there, or ended unrun when the executor drops the work. The owner of the
// continuation's state keeps the continuation alive: both are one object.
class CContinuationCore::CPostedRun
{
public:
    CPostedRun(CContinuationCore& continuation, CStatePtr<CSharedStateCore> owner)
        : m_continuation(continuation), m_pOwner(std::move(owner))
    {
    }
    CPostedRun(const CPostedRun&) = delete;
    CPostedRun& operator=(const CPostedRun&) = delete;
    ~CPostedRun()
    {
        if (m_pOwner)
        {
            m_continuation.End(nullptr);
        }
    }

    void operator()()
    {
        const CStatePtr<CSharedStateCore> owner = std::move(m_pOwner);
        m_continuation.Run();
    }

private:
    CContinuationCore& m_continuation;
    CStatePtr<CSharedStateCore> m_pOwner;
};

void CContinuationCore::Start(CStatePtr<CSharedStateCore> self)
{
    m_pSelf = std::move(self);
    m_pSource->AddCallback(*this);
}

void CContinuationCore::OnResolved(CSharedStateCore&)
{
    // The state may own itself alone: the run, or the end, releases it.
    const CStatePtr<CSharedStateCore> self = m_pSelf;
    if (m_passOn(*m_pSource, *self))
    {
        End(nullptr);
        return;
    }
    if (m_pExecutor == nullptr)
    {
        Run();
        return;
    }
    Post(self);
}

void CContinuationCore::Run()
{
    try
    {
        Invoke();
    }
    catch (...)
    {
        // Only the move of the call can throw here.
        End(std::current_exception());
        return;
    }
    End(nullptr);
}

void CContinuationCore::End(std::exception_ptr failure)
{
    if (const CStatePtr<CSharedStateCore> self = TakeSelf(); self && !self->IsReady())
    {
        self->SetException(failure ? std::move(failure) : CSharedStateCore::BrokenPromise());
    }
    DropCall();
    m_pSource.Reset();
}

// A refused post, or no memory for the posted work, fails the state with that error.
void CContinuationCore::Post(const CStatePtr<CSharedStateCore>& self)
{
    // std::function wants a copyable target; the run itself stays single.
    std::shared_ptr<CPostedRun> run;
    try
    {
        run = std::make_shared<CPostedRun>(*this, self);
        m_pExecutor->Post(m_szName, 0, 0, [run] { (*run)(); });
    }
    catch (...)
    {
        End(std::current_exception());
    }
}
}  // namespace Library::Internal
