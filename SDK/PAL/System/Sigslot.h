#pragma once

// Signals and slots. A receiver derives from has_slots<Policy>; a signal<Args...> connects member functions
// of receivers and calls them on emit. Connections live in per-object lists on both sides, so destroying
// either end disconnects it. The policy chooses the lock: single_threaded (none), multi_threaded_local (one
// lock per signal and per receiver, held while emitting) or multi_threaded_global (one process-wide lock).
// Locks are taken in one order only: a signal's, then a receiver's.
//
//   struct CListener : sigslot::has_slots<> { void OnState(int state); };
//   sigslot::signal<int> stateChanged;
//   stateChanged.connect(&listener, &CListener::OnState);
//   stateChanged.emit(3);

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace sigslot
{
class single_threaded
{
public:
    void lock() {}
    void unlock() {}
};

class multi_threaded_local
{
public:
    multi_threaded_local() = default;
    // A copied signal or receiver gets a lock of its own.
    multi_threaded_local(const multi_threaded_local&) {}
    multi_threaded_local& operator=(const multi_threaded_local&) { return *this; }
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

private:
    // Recursive: a slot may connect or disconnect on the signal that is calling it.
    std::recursive_mutex m_mutex;
};

class multi_threaded_global
{
public:
    void lock() { Mutex().lock(); }
    void unlock() { Mutex().unlock(); }

private:
    static std::recursive_mutex& Mutex()
    {
        static std::recursive_mutex mutex;
        return mutex;
    }
};

template <class Policy>
class has_slots;

namespace detail
{
// The part of a signal its receivers hold on to: its lock and its connections. It outlives the signal while a
// receiver that is disconnecting on another thread still holds it.
template <class Policy>
class sender_state : public Policy
{
public:
    virtual ~sender_state() = default;
    virtual void slot_disconnect(has_slots<Policy>* receiver) = 0;
};

template <class Policy>
using sender_ptr = std::shared_ptr<sender_state<Policy>>;
}  // namespace detail

template <class Policy = multi_threaded_local>
class has_slots : public Policy
{
public:
    has_slots() = default;
    // A copy is connected to nothing: connections belong to one receiver.
    has_slots(const has_slots&) : Policy() {}
    has_slots& operator=(const has_slots&) = delete;
    virtual ~has_slots() { disconnect_all(); }

    void signal_connect(const detail::sender_ptr<Policy>& sender)
    {
        std::lock_guard lock(*this);
        m_senders.emplace(sender.get(), sender);
    }

    void signal_disconnect(const detail::sender_state<Policy>* sender)
    {
        std::lock_guard lock(*this);
        m_senders.erase(sender);
    }

    void disconnect_all()
    {
        std::map<const detail::sender_state<Policy>*, detail::sender_ptr<Policy>> senders;
        {
            // Released before calling the senders: a signal's lock comes first.
            std::lock_guard lock(*this);
            senders.swap(m_senders);
        }
        // Held, so each one stays valid while its signal is destroyed on another thread.
        for (const auto& [key, sender] : senders)
            sender->slot_disconnect(this);
    }

private:
    std::map<const detail::sender_state<Policy>*, detail::sender_ptr<Policy>> m_senders;
};

template <class Policy, typename... Args>
class signal_with_thread_policy
{
public:
    signal_with_thread_policy() = default;
    signal_with_thread_policy(const signal_with_thread_policy&) = delete;
    signal_with_thread_policy& operator=(const signal_with_thread_policy&) = delete;
    ~signal_with_thread_policy() { disconnect_all(); }

    template <class Receiver>
    void connect(Receiver* receiver, void (Receiver::*method)(Args...))
    {
        std::lock_guard lock(*m_state);
        m_state->m_connections.push_back(std::make_shared<Connection>(
            receiver, [receiver, method](Args... args) { (receiver->*method)(args...); }));
        receiver->signal_connect(m_state);
    }

    void disconnect(has_slots<Policy>* receiver)
    {
        std::lock_guard lock(*m_state);
        if (m_state->RemoveConnectionsOf(receiver))
            receiver->signal_disconnect(m_state.get());
    }

    void disconnect_all()
    {
        std::lock_guard lock(*m_state);
        std::vector<has_slots<Policy>*> receivers;
        for (auto& connection : m_state->m_connections)
        {
            connection->m_bConnected = false;
            receivers.push_back(connection->m_pReceiver);
        }
        m_state->m_connections.clear();
        for (auto* receiver : receivers)
            receiver->signal_disconnect(m_state.get());
    }

    bool is_empty()
    {
        std::lock_guard lock(*m_state);
        return m_state->m_connections.empty();
    }

    void emit(Args... args)
    {
        std::lock_guard lock(*m_state);
        // Slots may disconnect during the emission: walk a snapshot and skip what was removed.
        const auto snapshot = m_state->m_connections;
        for (const auto& connection : snapshot)
        {
            if (connection->m_bConnected)
                connection->m_call(args...);
        }
    }

    void operator()(Args... args) { emit(args...); }

private:
    struct Connection
    {
        template <class Call>
        Connection(has_slots<Policy>* receiver, Call&& call) : m_pReceiver(receiver), m_call(std::forward<Call>(call))
        {
        }
        has_slots<Policy>* m_pReceiver;
        std::function<void(Args...)> m_call;
        bool m_bConnected = true;
    };

    struct State final : detail::sender_state<Policy>
    {
        void slot_disconnect(has_slots<Policy>* receiver) override
        {
            std::lock_guard lock(*this);
            RemoveConnectionsOf(receiver);
        }

        bool RemoveConnectionsOf(has_slots<Policy>* receiver)
        {
            const auto removed =
                std::stable_partition(m_connections.begin(), m_connections.end(),
                                      [receiver](const auto& c) { return c->m_pReceiver != receiver; });
            const bool found = removed != m_connections.end();
            for (auto it = removed; it != m_connections.end(); ++it)
                (*it)->m_bConnected = false;
            m_connections.erase(removed, m_connections.end());
            return found;
        }

        std::vector<std::shared_ptr<Connection>> m_connections;
    };

    const std::shared_ptr<State> m_state = std::make_shared<State>();
};

template <typename... Args>
using signal = signal_with_thread_policy<multi_threaded_local, Args...>;
}  // namespace sigslot
