#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>

namespace Online
{
// A process-wide slot for one service, owned or borrowed. It is read from any thread and replaced only at start-up
// and shutdown, while nothing uses the service. `Locator` derives from it and names the slot (`kName`).
template <class Interface, class Locator> class ServiceLocator
{
public:
    ServiceLocator() = delete;

    // Replaces the service; an owned one is deleted when it is replaced or reset.
    static void Provide(std::unique_ptr<Interface> service)
    {
        s_current = service.get();
        s_owned = std::move(service);
    }

    // Borrowed: the caller keeps it alive until it is replaced or reset.
    static void Provide(Interface& service)
    {
        s_current = &service;
        s_owned.reset();
    }

    // Throws std::runtime_error "<kName>: no service" before one is provided.
    static Interface& Service()
    {
        if (Interface* const service = s_current)
            return *service;
        throw std::runtime_error(std::string(Locator::kName) + ": no service");
    }

    // Null before one is provided: for a service the engine runs as well without.
    static Interface* Find() { return s_current; }

    static void Reset()
    {
        s_current = nullptr;
        s_owned.reset();
    }

private:
    inline static std::atomic<Interface*> s_current{nullptr};
    inline static std::unique_ptr<Interface> s_owned;
};
}  // namespace Online
