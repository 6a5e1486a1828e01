#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using RouteCompute::CRoute;

//   A-------B-------C-------D
class CRouteFromRequestsTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture("A-------B-------C-------D");
        m_provider.emplace(RoutingMaps());
    }

    Routing::CComputeRequest At(char junction, Routing::ERouteVehicle vehicle = Routing::CarBasic,
                                Routing::EComputeWayPointType type = Routing::Exact)
    {
        const std::string road = junction == 'D' ? "CD" : std::string{junction, char(junction + 1)};
        return Routing::CComputeRequest(Road(road), Junction(junction), Junction(junction), 0, type, vehicle,
                                        Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    }
    std::unique_ptr<CRoute> Route(const std::vector<Routing::CComputeRequest>& requests)
    {
        Routing::CRoutingSettings settings(false);
        settings.m_eVehicle = Routing::CarBasic;
        return std::make_unique<CRoute>(*m_provider, Routing::Offline, requests, settings, false);
    }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
};

TEST_F(CRouteFromRequestsTest, EveryLegBecomesAnUncomputedPart)
{
    const auto route = Route({At('A'), At('B'), At('D')});
    ASSERT_EQ(route->PartCount(), 2u);
    EXPECT_EQ(route->GetBuildError(), CRoute::EBuildError::None);
    EXPECT_EQ(route->GetRawRequests().size(), 3u);
    EXPECT_EQ(route->At(1)->GetFromRequest().GetReferencePosition(), Junction('B'));
    EXPECT_EQ(route->At(0)->GetOwner(), Routing::CarBasic);
    EXPECT_FALSE(route->Valid());
    EXPECT_TRUE(route->ValidSelections());
    EXPECT_EQ(route->FindClosestPart(Junction('C')), 1u);
}

// A recompute heads a copy of the route with the new part under the vehicle in place of the parts behind it: the
// requests stay one more than the parts however often it does, and each part's ends are its requests.
TEST_F(CRouteFromRequestsTest, PartsReplacedAtTheHeadTakeTheirRequestsAlong)
{
    std::shared_ptr<CRoute> route = Route({At('A'), At('B'), At('C'), At('D')});
    ASSERT_EQ(route->PartCount(), 3u);
    const std::shared_ptr<Routing::CTrackWPPartInterface> head = route->At(0);
    for (int recompute = 0; recompute < 50; ++recompute)
    {
        auto next = std::make_shared<CRoute>(static_cast<Routing::IRoute&>(*route));
        next->Erase(0, 1);
        next->Insert(0, head);
        route = next;
    }
    const std::vector<Routing::CComputeRequest> requests = route->GetRawRequests();
    ASSERT_EQ(requests.size(), 4u);
    for (size_t part = 0; part < route->PartCount(); ++part)
    {
        SCOPED_TRACE(part);
        EXPECT_EQ(requests[part].GetReferencePosition(), route->At(part)->GetFromRequest().GetReferencePosition());
        EXPECT_EQ(requests[part + 1].GetReferencePosition(), route->At(part)->GetToRequest().GetReferencePosition());
    }
    // Parts erased within the route or at its end take the requests after their start along.
    route->Erase(1, 2);
    EXPECT_EQ(route->GetRawRequests().size(), 3u);
    route->Erase(1, 2);
    EXPECT_EQ(route->GetRawRequests().size(), 2u);
    // A route without parts keeps what it was asked for.
    route->Clear();
    EXPECT_EQ(route->GetRawRequests().size(), 2u);
}

TEST_F(CRouteFromRequestsTest, RequestsThatCannotMakeARouteGiveNoParts)
{
    Routing::CComputeRequest unbound = At('C');
    unbound.SetSnappedInfo(nullptr, Junction('C'), 0);
    const struct
    {
        const char* name;
        std::vector<Routing::CComputeRequest> requests;
    } cases[] = {
        {"one request", {At('A')}},
        {"a via point first", {At('A', Routing::CarBasic, Routing::TravelVia), At('B')}},
        {"a request off the roads", {At('A'), unbound}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto route = Route(c.requests);
        EXPECT_TRUE(route->Empty());
        EXPECT_EQ(route->GetBuildError(), CRoute::EBuildError::InvalidRequests);
        EXPECT_FALSE(route->Valid());
    }
}

// A leg that cannot be made leaves no route at all, not a route that skips the leg and still looks valid.
TEST_F(CRouteFromRequestsTest, ALegThatCannotBeMadeLeavesTheRouteWithoutParts)
{
    const auto route = Route({At('A'), At('B', Routing::ERouteVehicle(0)), At('C'), At('D')});
    EXPECT_TRUE(route->Empty());
    EXPECT_EQ(route->GetBuildError(), CRoute::EBuildError::PartNotCreated);
    EXPECT_EQ(route->GetRawRequests().size(), 4u);
}
}  // namespace
