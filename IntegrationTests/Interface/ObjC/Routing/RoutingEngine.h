#pragma once

// The engine under the Objective-C routing tests, kept out of their .mm files (the engine's headers use names that
// are Objective-C's keywords): Monaco loaded with the routing module, the main thread's dispatcher provided, the
// extracts' maps loaded beside it on demand, and a count of the route manager's jobs that ended.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MorvaTest
{
struct BuiltExtract;
}  // namespace MorvaTest

namespace Morva::Router
{
class RouteID;
}  // namespace Morva::Router

namespace InterfaceTest
{
class RoutingEngine
{
public:
    RoutingEngine();
    ~RoutingEngine();
    RoutingEngine(const RoutingEngine&) = delete;
    RoutingEngine& operator=(const RoutingEngine&) = delete;

    // Started, or the test has a fatal failure.
    void Start();
    // The route manager's penalty cleared: it lives as long as the process.
    void Stop();
    void LoadExtractMap(const MorvaTest::BuiltExtract& extract);
    // Jobs of the route manager that finished or failed since the start.
    size_t EndedJobs() const;
    // The identity the route manager's last signal carried; empty before any.
    std::shared_ptr<Morva::Router::RouteID> LastJob() const;
    // Seeded junctions of car roads of the extract's own OpenStreetMap data as "LAT, LON", five decimals.
    static std::vector<std::string> SeededEnds(const MorvaTest::BuiltExtract& extract, size_t count, uint32_t seed);

private:
    struct Rig;
    std::unique_ptr<Rig> m_rig;
};
}  // namespace InterfaceTest
