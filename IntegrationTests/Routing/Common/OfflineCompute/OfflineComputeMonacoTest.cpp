#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"

#include "Routing/Support/LegSearch.h"
#include "Routing/Support/MonacoPlaces.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"
#include "Support/Traffic/MonacoReferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;
using Routing::CComputeStatus;
using RoutingTest::kCasino;
using RoutingTest::kStadium;

const Library::LONGPOSITION kPort(742300, 4373500);

// The map the builder makes of the Monaco extract, with requests bound by the road locator and the route made from
// them as the routing module makes it, nearest accessible points included.
class OfflineComputeMonacoTest : public RoutingTest::LegSearch
{
protected:
    void SetUp() override
    {
        LegSearch::SetUp();
        Write(MorvaTest::Monaco().build.folder);
        LoadStoredMap("mco");
        m_provider.emplace(RoutingMaps());
    }

    RouteCompute::OfflineComputeProvider Provider()
    {
        return RouteCompute::OfflineComputeProvider(
            *m_provider, nullptr, [](const std::shared_ptr<Routing::IRouteID>&, float, int) {},
            RoutingTest::NoTrafficAvoids());
    }

    std::shared_ptr<Routing::IRoute> Route(Routing::ERouteVehicle vehicle)
    {
        UseVehicle(vehicle, Routing::Shortest);
        std::vector<Routing::CComputeRequest> requests;
        for (const Library::LONGPOSITION& at : {kCasino, kPort, kStadium})
            requests.push_back(Routing::CComputeRequest::CreateFromPosition(at, vehicle, Routing::Exact));
        Routing::CRoutingSettings settings = m_settings.m_routingSettings;
        auto route = std::make_shared<RouteCompute::CRoute>(*m_provider, Routing::Offline, requests, settings, false);
        EXPECT_EQ(route->GetBuildError(), RouteCompute::CRoute::EBuildError::None);
        return route;
    }
};

// Casino, port, stadium: each part's searched roads are never shorter than the reference's shortest path between
// where they begin and end, and within 10 % of it (the car's costs trade length for an easier drive: when written,
// the first part was 0.7 % longer, the second exact), and the route's length is that of its parts.
TEST_F(OfflineComputeMonacoTest, AShortestCarRouteOfTwoPartsOnMonaco)
{
    RouteCompute::OfflineComputeProvider provider = Provider();
    std::shared_ptr<Routing::IRoute> route = Route(Routing::CarBasic);
    ASSERT_TRUE(provider.DirectRouteCompute(route)) << provider.GetStatus().GetLastError();
    ASSERT_EQ(route->PartCount(), 2u);
    EXPECT_TRUE(route->Valid());

    const Graph::DecodedRoadGraph graph =
        Graph::DecodeLevel0(Facade(), {{Library::CIso("mco"), MorvaTest::Monaco().build.junctionOffsets[0]}});
    const std::vector<double> metres = Graph::EdgeMetres(graph);
    double total = 0.0;
    for (size_t p = 0; p < route->PartCount(); ++p)
    {
        SCOPED_TRACE(p);
        const auto part = route->At(p);
        ASSERT_GE(part->GetPartsCount(), 3u);
        EXPECT_TRUE(part->GetPart(0)->IsArtificial());
        EXPECT_TRUE(part->GetPart(part->GetPartsCount() - 1)->IsArtificial());
        EXPECT_GT(part->GetJunctionsCount(), 0u) << "a car route through the city turns";
        const CGraphElement& first = part->GetPart(1)->GetElementInfo();
        const CGraphElement& last = part->GetPart(part->GetPartsCount() - 2)->GetElementInfo();
        const auto from = graph.Find(first.GetIso(), first.m_nFromPointOffset);
        const auto to = graph.Find(last.GetIso(), last.GetToPointOffset());
        ASSERT_TRUE(from && to);
        const Graph::ReferencePath reference = Graph::ShortestPath(graph, metres, *from, *to);
        ASSERT_TRUE(reference.Reached());
        const double searched = part->PathLength(1, static_cast<int>(part->GetPartsCount()) - 1);
        EXPECT_GE(searched, reference.length - 1.0);
        EXPECT_LE(searched, reference.length * 1.1);
        total += part->GetLength();
    }
    EXPECT_GT(total, 1000.0);
    EXPECT_NEAR(route->Length(), total, 1e-6);
}

// The same waypoints on foot: every part ends with its end junction.
TEST_F(OfflineComputeMonacoTest, AWalkOfTwoPartsOnMonaco)
{
    RouteCompute::OfflineComputeProvider provider = Provider();
    std::shared_ptr<Routing::IRoute> route = Route(Routing::Pedestrian);
    ASSERT_TRUE(provider.DirectRouteCompute(route)) << provider.GetStatus().GetLastError();
    ASSERT_EQ(route->PartCount(), 2u);
    EXPECT_TRUE(route->Valid());
    for (size_t p = 0; p < route->PartCount(); ++p)
    {
        SCOPED_TRACE(p);
        EXPECT_GT(route->At(p)->GetLength(), 300.0);
        EXPECT_GT(route->At(p)->GetJunctionsCount(), 0u);
        EXPECT_GT(route->At(p)->GetDuration(), route->At(p)->GetLength() / 2.0) << "slower than 2 m/s";
    }
}
}  // namespace
