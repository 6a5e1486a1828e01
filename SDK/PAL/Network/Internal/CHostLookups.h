#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PalInternal
{
// The host names of the session's transfers, looked up one after another on one thread that lives as long as the
// session. curl would look each name up on a thread of its own that no cancel can stop: removing the transfer
// waits for that thread, and a transfer cancelled by an engine's stop would keep a thread running after the stop,
// and hold up every other transfer of the process meanwhile. A lookup asked here is only abandoned: what was asked
// for the same name while it runs shares its answer.
class CHostLookups
{
public:
    // The answer for one name: the addresses in the host's order, numeric ("192.0.2.1", "2001:db8::1"), none when
    // the name was not found.
    class CLookup
    {
    public:
        bool IsDone() const { return m_bDone.load(std::memory_order_acquire); }
        // Once done.
        const std::vector<std::string>& Addresses() const { return m_addresses; }

    private:
        friend class CHostLookups;
        std::vector<std::string> m_addresses;
        std::atomic<bool> m_bDone{false};
    };

    // The addresses of a name, numeric, none when it was not found; may take as long as the name server does.
    using Resolve = std::function<std::vector<std::string>(const std::string& host)>;
    // The system's resolver (getaddrinfo).
    static std::vector<std::string> ResolveBySystem(const std::string& host);

    // The answered callback runs on the lookup thread after each answer, never after Stop has returned.
    CHostLookups(std::function<void()> answered, Resolve resolve);
    ~CHostLookups();
    CHostLookups(const CHostLookups&) = delete;
    CHostLookups& operator=(const CHostLookups&) = delete;

    std::shared_ptr<const CLookup> Ask(const std::string& host);
    // No answer is told after it returns; a lookup under way is left to end on its own.
    void Stop();

private:
    struct CState;

    static void Run(const std::shared_ptr<CState>& state);

    std::shared_ptr<CState> m_state;
};
}  // namespace PalInternal
