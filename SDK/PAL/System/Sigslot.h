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

    // Whether any signal still holds a connection to this receiver: a signal destroyed drops its connections.
    bool is_connected()
    {
        std::lock_guard lock(*this);
        return !m_senders.empty();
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

namespace detail
{
// A connection as the signal's bookkeeping sees it, whatever the signal's arguments.
template <class Policy> struct connection_base
{
    explicit connection_base(has_slots<Policy>* receiver) : m_pReceiver(receiver) {}
    virtual ~connection_base() = default;

    has_slots<Policy>* m_pReceiver;
    bool m_bConnected = true;
};

template <class Policy> using connection_list = std::vector<std::shared_ptr<connection_base<Policy>>>;

template <class Policy> class signal_state final : public sender_state<Policy>
{
public:
    void slot_disconnect(has_slots<Policy>* receiver) override;
    // Marks the receiver's connections disconnected and drops them; whether it had any.
    bool remove_connections_of(has_slots<Policy>* receiver);

    connection_list<Policy> m_connections;
};

// All a signal does but call its slots. It depends on the lock policy alone, so that it is compiled once per
// policy rather than once per argument list.
template <class Policy> class signal_base
{
public:
    signal_base(const signal_base&) = delete;
    signal_base& operator=(const signal_base&) = delete;

    void disconnect(has_slots<Policy>* receiver);
    void disconnect_all();
    bool is_empty();

protected:
    signal_base() = default;
    ~signal_base() { disconnect_all(); }

    void add(std::shared_ptr<connection_base<Policy>> connection);

    const std::shared_ptr<signal_state<Policy>> m_state = std::make_shared<signal_state<Policy>>();
};

template <class Policy> void signal_state<Policy>::slot_disconnect(has_slots<Policy>* receiver)
{
    std::lock_guard lock(*this);
    remove_connections_of(receiver);
}

template <class Policy> bool signal_state<Policy>::remove_connections_of(has_slots<Policy>* receiver)
{
    const auto removed = std::stable_partition(m_connections.begin(), m_connections.end(),
                                               [receiver](const auto& c) { return c->m_pReceiver != receiver; });
    const bool found = removed != m_connections.end();
    for (auto it = removed; it != m_connections.end(); ++it)
        (*it)->m_bConnected = false;
    m_connections.erase(removed, m_connections.end());
    return found;
}

template <class Policy> void signal_base<Policy>::disconnect(has_slots<Policy>* receiver)
{
    std::lock_guard lock(*m_state);
    if (m_state->remove_connections_of(receiver))
        receiver->signal_disconnect(m_state.get());
}

template <class Policy> void signal_base<Policy>::disconnect_all()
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

template <class Policy> bool signal_base<Policy>::is_empty()
{
    std::lock_guard lock(*m_state);
    return m_state->m_connections.empty();
}

template <class Policy> void signal_base<Policy>::add(std::shared_ptr<connection_base<Policy>> connection)
{
    std::lock_guard lock(*m_state);
    has_slots<Policy>* receiver = connection->m_pReceiver;
    m_state->m_connections.push_back(std::move(connection));
    receiver->signal_connect(m_state);
}
}  // namespace detail

template <class Policy, typename... Args> class signal_with_thread_policy : public detail::signal_base<Policy>
{
public:
    template <class Receiver> void connect(Receiver* receiver, void (Receiver::*method)(Args...))
    {
        this->add(
            std::make_shared<Connection>(receiver, [receiver, method](Args... args) { (receiver->*method)(args...); }));
    }

    void emit(Args... args)
    {
        std::lock_guard lock(*this->m_state);
        // Slots may disconnect during the emission: walk a snapshot and skip what was removed.
        const detail::connection_list<Policy> snapshot = this->m_state->m_connections;
        for (const auto& connection : snapshot)
        {
            if (connection->m_bConnected)
                static_cast<const Connection&>(*connection).m_call(args...);
        }
    }

    void operator()(Args... args) { emit(args...); }

private:
    struct Connection final : detail::connection_base<Policy>
    {
        Connection(has_slots<Policy>* receiver, std::function<void(Args...)> call)
            : detail::connection_base<Policy>(receiver), m_call(std::move(call))
        {
        }
        std::function<void(Args...)> m_call;
    };
};

template <typename... Args>
using signal = signal_with_thread_policy<multi_threaded_local, Args...>;

// The policy every signal of the engine uses: its bookkeeping compiled once, in Sigslot.cpp.
extern template class has_slots<multi_threaded_local>;
namespace detail
{
extern template class signal_state<multi_threaded_local>;
extern template class signal_base<multi_threaded_local>;
}  // namespace detail
}  // namespace sigslot
