/*
 * Checks when TrajectoryCacheProvider returns a cache it already has and when it makes a new one,
 * by comparing the returned pointers. Route caches are kept by policy, and a different route id
 * replaces those of its own policy, while creating a road cache drops the caches of both. The
 * tests keep the old pointers alive, so a new cache cannot reuse an old address and pass for the
 * same one.
 */
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{
using Position::Trajectory::Policy;
using Position::Trajectory::TrajectoryCacheProvider;
using Position::Trajectory::Type;

// Other exception types pass through and fail the test; a call that returns normally gives "no
// error".
std::string LogicError(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::logic_error& error)
    {
        return error.what();
    }
    return "no error";
}

TEST(PositionTrajectoryCacheProvider, ARouteCacheLastsWhileItsRouteIdDoes)
{
    TrajectoryCacheProvider provider;
    const auto road = provider.Road(Policy::Incremental);
    const auto whole = provider.Route(Type::Offline, Policy::Whole, 7);
    const auto seven = provider.Route(Type::Online, Policy::Incremental, 7);
    EXPECT_EQ(provider.Route(Type::Online, Policy::Incremental, 7), seven);
    EXPECT_EQ(seven->GetRouteId(), 7u);

    const auto eight = provider.Route(Type::Online, Policy::Incremental, 8);
    EXPECT_NE(eight, seven);
    EXPECT_EQ(eight->GetRouteId(), 8u);
    EXPECT_EQ(provider.Route(Type::Offline, Policy::Whole, 7), whole) << "the other policy's set stays";
    // This call has to come last: it creates a road cache, which would also drop the other
    // policy's cache checked just above.
    EXPECT_NE(provider.Road(Policy::Incremental), road) << "the policy's whole set was replaced";
}

TEST(PositionTrajectoryCacheProvider, ANewRoadCacheDropsEveryCacheOfBothPolicies)
{
    TrajectoryCacheProvider provider;
    const auto offline = provider.Route(Type::Offline, Policy::Incremental, 7);
    const auto online = provider.Route(Type::Online, Policy::Whole, 9);
    const auto road = provider.Road(Policy::Whole);
    EXPECT_EQ(road->GetRouteId(), 0xFFFFFFFFu);
    EXPECT_EQ(provider.Road(Policy::Whole), road);
    // Type, policy and id repeat the first calls exactly, so the Road call between them accounts
    // for the new pointers.
    EXPECT_NE(provider.Route(Type::Offline, Policy::Incremental, 7), offline);
    EXPECT_NE(provider.Route(Type::Online, Policy::Whole, 9), online);
}

TEST(PositionTrajectoryCacheProvider, ClearDropsEverythingButWhatCallersHold)
{
    TrajectoryCacheProvider provider;
    const auto route = provider.Route(Type::Offline, Policy::Whole, 5);
    provider.Clear();
    EXPECT_NE(provider.Route(Type::Offline, Policy::Whole, 5), route);
    EXPECT_EQ(route->GetRouteId(), 5u) << "held by the caller";
}

TEST(PositionTrajectoryCacheProvider, BadArgumentsAreRefused)
{
    TrajectoryCacheProvider provider;
    const auto strange = provider.Route(Type::Offline, static_cast<Policy>(5), 3);
    EXPECT_EQ(provider.Route(Type::Offline, Policy::Incremental, 3), strange) << "an unknown policy is Incremental";
    EXPECT_EQ(LogicError([&] { provider.Route(Type::Road, Policy::Incremental, 3); }),
              "TrajectoryProvider::Route: bad matcher type (Road)");
    EXPECT_EQ(LogicError([&] { provider.Route(static_cast<Type>(9), Policy::Incremental, 3); }),
              "TrajectoryProvider::Route: unknown trajectory type");
    // Route takes the same unknown policy as Incremental, but Road refuses it.
    EXPECT_EQ(LogicError([&] { provider.Road(static_cast<Policy>(5)); }),
              "TrajectoryCacheProvider: unknown Policy type");
    // Road has to throw before it drops anything, or this would be a new cache.
    EXPECT_EQ(provider.Route(Type::Offline, Policy::Incremental, 3), strange) << "a refused call changes nothing";
}
}  // namespace
