#include "Library/Source/Async/Internal/CContinuationCore.h"

#include <utility>

namespace Library::Internal
{
// The continuation on its executor: run there, or ended unrun when the executor drops the work.
class CContinuationCore::CPostedRun
{
public:
    explicit CPostedRun(std::shared_ptr<CContinuationCore> continuation) : m_pContinuation(std::move(continuation)) {}
    CPostedRun(const CPostedRun&) = delete;
    CPostedRun& operator=(const CPostedRun&) = delete;
    ~CPostedRun()
    {
        if (m_pContinuation)
        {
            m_pContinuation->End(nullptr);
        }
    }

    void operator()()
    {
        const std::shared_ptr<CContinuationCore> continuation = std::move(m_pContinuation);
        continuation->Run();
    }

private:
    std::shared_ptr<CContinuationCore> m_pContinuation;
};

void CContinuationCore::Start(std::shared_ptr<CSharedStateCore> self)
{
    m_pSelf = std::move(self);
    m_pSource->AddCallback(*this);
}

void CContinuationCore::OnResolved(CSharedStateCore&)
{
    // The state may own itself alone: the run, or the end, releases it.
    const std::shared_ptr<CContinuationCore> self(m_pSelf, this);
    if (m_passOn(*m_pSource, m_pSelf))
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
    if (const std::shared_ptr<CSharedStateCore> self = TakeSelf(); self && !self->IsReady())
    {
        self->SetException(failure ? std::move(failure) : CSharedStateCore::BrokenPromise(), self);
    }
    DropCall();
    m_pSource.reset();
}

// A refused post, or no memory for the posted work, fails the state with that error.
void CContinuationCore::Post(const std::shared_ptr<CContinuationCore>& self)
{
    // std::function wants a copyable target; the run itself stays single.
    std::shared_ptr<CPostedRun> run;
    try
    {
        run = std::make_shared<CPostedRun>(self);
        m_pExecutor->Post(m_szName, 0, 0, [run] { (*run)(); });
    }
    catch (...)
    {
        End(std::current_exception());
    }
}
}  // namespace Library::Internal
