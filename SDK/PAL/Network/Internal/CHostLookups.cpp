#include "PAL/Network/Internal/CHostLookups.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace PalInternal
{
std::vector<std::string> CHostLookups::ResolveBySystem(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    std::vector<std::string> addresses;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &results) != 0)
        return addresses;
    for (const addrinfo* result = results; result; result = result->ai_next)
    {
        char text[INET6_ADDRSTRLEN] = {};
        const void* address = nullptr;
        if (result->ai_family == AF_INET)
            address = &reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr;
        else if (result->ai_family == AF_INET6)
            address = &reinterpret_cast<const sockaddr_in6*>(result->ai_addr)->sin6_addr;
        if (address && inet_ntop(result->ai_family, address, text, sizeof(text)) &&
            std::find(addresses.begin(), addresses.end(), text) == addresses.end())
            addresses.emplace_back(text);
    }
    freeaddrinfo(results);
    return addresses;
}

struct CHostLookups::CState
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::string, std::shared_ptr<CLookup>>> queue;
    // The lookups asked and not answered yet, by name.
    std::map<std::string, std::weak_ptr<CLookup>> pending;
    std::function<void()> answered;
    Resolve resolve;
    bool bStopping = false;
    bool bLookingUp = false;
    std::thread thread;
};

CHostLookups::CHostLookups(std::function<void()> answered, Resolve resolve) : m_state(std::make_shared<CState>())
{
    m_state->answered = std::move(answered);
    m_state->resolve = std::move(resolve);
    m_state->thread = std::thread([state = m_state] { Run(state); });
}

CHostLookups::~CHostLookups()
{
    Stop();
}

std::shared_ptr<const CHostLookups::CLookup> CHostLookups::Ask(const std::string& host)
{
    const std::lock_guard lock(m_state->mutex);
    if (const auto found = m_state->pending.find(host); found != m_state->pending.end())
    {
        if (std::shared_ptr<CLookup> asked = found->second.lock())
            return asked;
    }
    auto lookup = std::make_shared<CLookup>();
    if (m_state->bStopping)
    {
        lookup->m_bDone = true;
        return lookup;
    }
    m_state->pending[host] = lookup;
    m_state->queue.emplace_back(host, lookup);
    m_state->wake.notify_one();
    return lookup;
}

void CHostLookups::Stop()
{
    std::unique_lock lock(m_state->mutex);
    if (m_state->bStopping)
        return;
    m_state->bStopping = true;
    m_state->wake.notify_one();
    const bool bLookingUp = m_state->bLookingUp;
    std::thread thread = std::move(m_state->thread);
    lock.unlock();
    // A name server that does not answer holds getaddrinfo for seconds: the thread ends once it returns, touching only
    // the state it shares.
    if (bLookingUp)
        thread.detach();
    else
        thread.join();
}

void CHostLookups::Run(const std::shared_ptr<CState>& state)
{
    std::unique_lock lock(state->mutex);
    for (;;)
    {
        state->wake.wait(lock, [&] { return state->bStopping || !state->queue.empty(); });
        if (state->bStopping)
            return;
        auto [host, lookup] = std::move(state->queue.front());
        state->queue.pop_front();
        // Abandoned before it began: every transfer that asked has ended.
        if (lookup.use_count() == 1)
        {
            state->pending.erase(host);
            continue;
        }
        state->bLookingUp = true;
        lock.unlock();
        std::vector<std::string> addresses = state->resolve(host);
        lock.lock();
        state->bLookingUp = false;
        lookup->m_addresses = std::move(addresses);
        lookup->m_bDone.store(true, std::memory_order_release);
        state->pending.erase(host);
        if (!state->bStopping)
            state->answered();
    }
}
}  // namespace PalInternal
