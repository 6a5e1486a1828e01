#pragma once

#include <atomic>

namespace Library::Internal
{
template <class T>
class CSharedState;
template <class T>
class CCallbackList;

// Something to run once a state resolves. It links itself into the state's list, so waiting costs no
// allocation; whoever made it keeps it alive until OnResolved, which runs exactly once.
template <class T>
class CCallback
{
public:
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;

    // On the resolving thread, or at once on the attaching one when the state was resolved already. It may
    // end the callback's own life.
    virtual void OnResolved(CSharedState<T>& state) = 0;

protected:
    constexpr CCallback() = default;
    ~CCallback() = default;

private:
    friend class CCallbackList<T>;

    CCallback* m_pNext = nullptr;
};

// The callbacks waiting for one state: attached without a lock, taken all at once when the state resolves.
// Taking them closes the list, which is what marks the state resolved: from then on Add refuses.
template <class T>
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
    bool Add(CCallback<T>& callback)
    {
        CCallback<T>* head = m_pHead.load(std::memory_order_acquire);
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
    CCallback<T>* Close()
    {
        CCallback<T>* newestFirst = m_pHead.exchange(Closed());
        CCallback<T>* oldestFirst = nullptr;
        while (newestFirst != nullptr)
        {
            CCallback<T>* next = newestFirst->m_pNext;
            newestFirst->m_pNext = oldestFirst;
            oldestFirst = newestFirst;
            newestFirst = next;
        }
        return oldestFirst;
    }

    static void RunAll(CCallback<T>* oldestFirst, CSharedState<T>& state)
    {
        while (oldestFirst != nullptr)
        {
            // Read first: running may end the callback.
            CCallback<T>* next = oldestFirst->m_pNext;
            oldestFirst->OnResolved(state);
            oldestFirst = next;
        }
    }

private:
    // The head of a closed list: an address that no callback has.
    class CClosedMark final : public CCallback<T>
    {
    public:
        void OnResolved(CSharedState<T>&) override {}
    };
    static constinit inline CClosedMark s_closedMark{};

    static CCallback<T>* Closed() { return &s_closedMark; }

    // Newest first.
    std::atomic<CCallback<T>*> m_pHead{nullptr};
};
}  // namespace Library::Internal
