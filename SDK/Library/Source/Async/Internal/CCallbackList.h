#pragma once

#include <atomic>

namespace Library::Internal
{
class CSharedStateCore;
class CCallbackList;

// Something to run once a state resolves. It links itself into the state's list, so waiting costs no
// allocation; whoever made it keeps it alive until OnResolved, which runs exactly once.
class CCallback
{
public:
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;

    // On the resolving thread, or at once on the attaching one when the state was resolved already. It may
    // end the callback's own life.
    virtual void OnResolved(CSharedStateCore& state) = 0;

protected:
    constexpr CCallback() = default;
    ~CCallback() = default;

private:
    friend class CCallbackList;

    CCallback* m_pNext = nullptr;
};

// The callbacks waiting for one state: attached without a lock, taken all at once when the state resolves.
// Taking them closes the list, which is what marks the state resolved: from then on Add refuses.
class CCallbackList
{
public:
    CCallbackList() = default;
    // A list closed from the start, of a state made resolved.
    struct TClosed
    {
    };
    explicit CCallbackList(TClosed) : m_pHead(Closed()) {}
    CCallbackList(const CCallbackList&) = delete;
    CCallbackList& operator=(const CCallbackList&) = delete;

    // False when the list is closed; the caller then runs the callback itself.
    bool Add(CCallback& callback)
    {
        CCallback* head = m_pHead.load(std::memory_order_acquire);
        do
        {
            if (head == Closed())
            {
                return false;
            }
            callback.m_pNext = head;
        } while (!m_pHead.compare_exchange_weak(head, &callback, std::memory_order_release, std::memory_order_acquire));
        return true;
    }

    // Sequentially consistent, like Close, so that a thread that announced it will block and then sees the
    // list open is sure to be seen by the closing thread (CReadySignal).
    bool IsClosed() const { return m_pHead.load() == Closed(); }

    // Closes the list and gives what it held, oldest first, for RunAll.
    CCallback* Close()
    {
        CCallback* newestFirst = m_pHead.exchange(Closed());
        CCallback* oldestFirst = nullptr;
        while (newestFirst != nullptr)
        {
            CCallback* next = newestFirst->m_pNext;
            newestFirst->m_pNext = oldestFirst;
            oldestFirst = newestFirst;
            newestFirst = next;
        }
        return oldestFirst;
    }

    static void RunAll(CCallback* oldestFirst, CSharedStateCore& state);

private:
    // The head of a closed list: an address that no callback has.
    class CClosedMark final : public CCallback
    {
    public:
        void OnResolved(CSharedStateCore&) override {}
    };
    static constinit CClosedMark s_closedMark;

    static CCallback* Closed() { return &s_closedMark; }

    // Newest first.
    std::atomic<CCallback*> m_pHead{nullptr};
};
}  // namespace Library::Internal
