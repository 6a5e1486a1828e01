#pragma once

#include <cstdint>
#include <memory>

namespace Routing
{
// The identity of one compute job. Ids are shared pointers compared by object, never by value; the numbers only
// serve diagnostics and group the recomputations of a route under one process id.
class IRouteID
{
public:
    virtual ~IRouteID() = default;

    // The high half of the route id: the value taken from the id counter.
    virtual uint32_t GetRouteSessionUniqueID() const = 0;
    virtual uint64_t GetRouteID() const = 0;
    virtual uint64_t GetRouteProcessID() const = 0;
};
}  // namespace Routing

namespace RouteCompute
{
class CRouteID final : public Routing::IRouteID
{
public:
    // Route id = the next value of a process-wide counter times 2^32 plus the current engine time in seconds;
    // process id = the parent's, or the route id itself without a parent.
    static std::shared_ptr<Routing::IRouteID> Create(const std::shared_ptr<Routing::IRouteID>& parent = nullptr);
    static std::shared_ptr<Routing::IRouteID> Invalid() { return nullptr; }

    explicit CRouteID(const std::shared_ptr<Routing::IRouteID>& parent);

    uint32_t GetRouteSessionUniqueID() const override { return static_cast<uint32_t>(m_nRouteId >> 32); }
    uint64_t GetRouteID() const override { return m_nRouteId; }
    uint64_t GetRouteProcessID() const override { return m_nProcessId; }

private:
    uint64_t m_nRouteId;
    uint64_t m_nProcessId;
};
}  // namespace RouteCompute
