/*
 * Tests how a compute request binds a position to a road, how it survives being written to JSON
 * and read back, and how the road lookup ends on different threads and with different locators.
 * The fixture loads one small picture, and the roads and points taken from it serve as input and
 * as expected answers. Lookups go through whichever locator the shared service holds at that
 * moment, so the last two cases swap in their own to delay or fail the answer.
 */
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"

#include "Routing/Support/PictureRouting.h"

#include "Library/Source/Async/CPromise.h"
#include "Root/Source/Json/JSONObject.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using Routing::CComputeRequest;

//   A-------B-------C
//           |
//           D
class CComputeRequestTest : public RoutingTest::PictureRouting
{
protected:
    void SetUp() override
    {
        PictureRouting::SetUp();
        LoadPicture(R"(
A-------B-------C
        |
        D
)");
    }

    // Writes the request under the key "from" and parses the resulting text again, so the tests
    // work on what a reader of the text would get, not on the object that was filled.
    static Root::JSONObject Written(const CComputeRequest& request)
    {
        Root::JSONObject json;
        request.SerializeToJson(json, Root::CString("from"));
        Root::JSONObject parsed;
        EXPECT_TRUE(parsed.Load(json.ToCString().GetBuffer()));
        return parsed;
    }
};

TEST_F(CComputeRequestTest, ARequestAtAPositionIsBoundToTheRoadThere)
{
    const Library::LONGPOSITION near = Between('A', 'B', 0.5);
    const CComputeRequest request = CComputeRequest::CreateFromPosition(near, Routing::Pedestrian, Routing::TravelVia);
    EXPECT_EQ(Name(request.GetSnappedRoad()), "AB");
    // No separate NAP road was given, so it is the same object as the snapped road and IsNAPSet
    // stays false.
    EXPECT_EQ(request.GetNAPRoad(), request.GetSnappedRoad());
    EXPECT_EQ(request.GetSnappedPosition(), near);
    EXPECT_EQ(request.GetSnappedGeometryEdgeIndex(), 1u) << "the segment from A to B, ended by B";
    EXPECT_FALSE(request.GetAngleOnSnappedRoad().IsValid());
    EXPECT_EQ(request.GetBoundingBox(), Library::LONGRECT::Invalid);
    EXPECT_FALSE(request.IsNAPSet());

    // So far off the line there is no road to bind to; the result is an unbound request, not an
    // exception.
    const CComputeRequest far =
        CComputeRequest::CreateFromPosition({near.lX, near.lY + 100000}, Routing::CarBasic, Routing::Exact);
    EXPECT_FALSE(far.IsBoundToRoadNetwork());
}

TEST_F(CComputeRequestTest, JsonKeepsBothRoadsAndFindsThemAgainAtTheirPoints)
{
    // The reference lies 0.4 along AB and the snapped position 0.5, so a reader that took one for
    // the other would be noticed.
    CComputeRequest request(Road("AB"), Between('A', 'B', 0.4), Between('A', 'B', 0.5), 0, Routing::Exact,
                            Routing::Bicycle, Library::Heading(90.0f), Root::CString("payload"), 12.5,
                            Library::LONGRECT::Invalid);
    // The NAP road is another road than the snapped one, so both have to be written and found
    // again separately.
    request.SetNAPRoadInfo(Road("BD"), Between('B', 'D', 0.5), 1);
    const std::string text = Written(request).ToCString().GetBuffer();
    // Enum values are written with their full qualified name, and the reader insists on that form:
    // a bare "Bicycle" is refused in the bad request cases.
    EXPECT_NE(text.find(R"("type" : "Routing::ERouteVehicle::Bicycle")"), std::string::npos);
    EXPECT_NE(text.find(R"("iso" : "deu")"), std::string::npos);

    Root::JSONObject json = Written(request);
    // The reader needs the map manager because the text holds a country and positions, from which
    // the road objects are looked up anew.
    const CComputeRequest read = CComputeRequest::DeserializeFromJson(json, Root::CString("from"), *m_manager);
    EXPECT_EQ(Name(read.GetSnappedRoad()), "AB");
    EXPECT_EQ(Name(read.GetNAPRoad()), "BD");
    EXPECT_EQ(read.GetNAPPosition(), Between('B', 'D', 0.5));
    EXPECT_EQ(read.GetNAPGeometryEdgeIndex(), 1u);
    EXPECT_EQ(read.GetReferencePosition(), request.GetReferencePosition());
    EXPECT_EQ(read.GetRoutePartType(), Routing::Bicycle);
    EXPECT_EQ(read.GetPayload(), "payload");
    EXPECT_DOUBLE_EQ(read.GetInitialSpeed(), 12.5);
    EXPECT_EQ(read.GetAngleOnSnappedRoad(), Library::Heading(90.0f));
}

TEST_F(CComputeRequestTest, AnUnboundRequestWritesNoRoadAndReadsBackUnbound)
{
    // The null road is what leaves the request unbound; it still has a reference position.
    const CComputeRequest request(nullptr, Junction('A'), Library::LONGPOSITION::Invalid, 0, Routing::Exact,
                                  Routing::CarBasic, Library::Heading::Invalid, Root::CString(), 0.0,
                                  Library::LONGRECT::Invalid);
    Root::JSONObject json = Written(request);
    const std::string text = json.ToCString().GetBuffer();
    // A speed of 0 and an invalid heading are left out as well, so a missing key has to be read as
    // "not set".
    for (const char* absent : {"snappedRoad", "NAPRoad", "speed", "angle"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    const CComputeRequest read = CComputeRequest::DeserializeFromJson(json, Root::CString("from"), *m_manager);
    EXPECT_FALSE(read.IsBoundToRoadNetwork());
    // The index 0 passed in above does not come back: without a road the index reads as the
    // largest value, which is no segment.
    EXPECT_EQ(read.GetSnappedGeometryEdgeIndex(), UINT64_MAX);
}

TEST_F(CComputeRequestTest, ABadRequestThrowsItsReason)
{
    // Each document gets past the check that stopped the one before, so each reaches its own
    // error: no reference position, a bare vehicle name, a bare waypoint type, then two bad
    // countries. Of these, "aut" is well formed but the picture's roads are in "deu", while "a" is
    // no country code and fails with a message of its own.
    const struct
    {
        const char* document;
        const char* error;
    } cases[] = {
        {R"({"from": {"type": "Routing::ERouteVehicle::CarBasic", "waypointType": "Routing::EComputeWayPointType::Exact",
             "payload": ""}})",
         "Compute Request: De serialization from JSON failed! Type is missing!"},
        {R"({"from": {"referencePosition": {"lX": 1, "lY": 1}, "type": "Bicycle",
             "waypointType": "Routing::EComputeWayPointType::Exact", "payload": ""}})",
         "Compute Request: De serialization from JSON failed! Type is invalid!"},
        {R"({"from": {"referencePosition": {"lX": 1, "lY": 1}, "type": "Routing::ERouteVehicle::Bicycle",
             "waypointType": "Exact", "payload": ""}})",
         "Compute Request: De serialization from JSON failed! Waypoint type is invalid!"},
        {R"({"from": {"referencePosition": {"lX": 1, "lY": 1}, "type": "Routing::ERouteVehicle::Bicycle",
             "waypointType": "Routing::EComputeWayPointType::Exact", "payload": "",
             "snappedRoad": {"iso": "aut", "snappedPosition": {"lX": 1, "lY": 1}}}})",
         "Compute Request: De serialization from JSON failed! ISO is invalid!"},
        {R"({"from": {"referencePosition": {"lX": 1, "lY": 1}, "type": "Routing::ERouteVehicle::Bicycle",
             "waypointType": "Routing::EComputeWayPointType::Exact", "payload": "",
             "snappedRoad": {"iso": "a", "snappedPosition": {"lX": 1, "lY": 1}}}})",
         "INVALID ISO 'a'"},
    };
    CLogCapture log;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.document);
        Root::JSONObject json;
        ASSERT_TRUE(json.Load(c.document));
        try
        {
            CComputeRequest::DeserializeFromJson(json, Root::CString("from"), *m_manager);
            // Reached only when the document was read without an exception; without this line such
            // a case would pass unnoticed.
            ADD_FAILURE() << "read";
        }
        catch (const std::exception& error)
        {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

TEST_F(CComputeRequestTest, SnappingBindsToTheLastPointAndEqualityCountsTheStartTime)
{
    const auto ab = Road("AB");
    CComputeRequest request = CComputeRequest::CreateFromPosition(Junction('D'), Routing::CarBasic, Routing::Exact);
    request.Snap(ab, Library::Heading(10.0f));
    EXPECT_EQ(request.GetSnappedPosition(), ab->GetGeometry()->back());
    // The index is the number of points, not the index of the last one: 2 for a road of two
    // points. The NAP index follows it.
    EXPECT_EQ(request.GetSnappedGeometryEdgeIndex(), ab->GetGeometry()->size());
    EXPECT_EQ(request.GetNAPGeometryEdgeIndex(), ab->GetGeometry()->size());
    EXPECT_EQ(request.GetAngleOnSnappedRoad(), Library::Heading(10.0f));

    CComputeRequest later = request;
    EXPECT_TRUE(later == request);
    // One step in the start time is enough to make two otherwise equal requests differ.
    later.SetStartTime(int(request.GetStartTime()) + 1);
    EXPECT_TRUE(later != request);
    EXPECT_EQ(CComputeRequest(request, Routing::Pedestrian).GetRoutePartType(), Routing::Pedestrian);
}

// A road locator whose answers, the real ones, come only when released, on the releasing thread.
class HeldLocator : public Routing::IRoadLocator
{
public:
    explicit HeldLocator(std::shared_ptr<Routing::IRoadLocator> real) : m_pReal(std::move(real)) {}

    Library::CFuture<Routing::RoadAtPosition> FindRoad(const Library::LONGPOSITION& position,
                                                       Routing::ERouteVehicle) override
    {
        // Lookups and the release come from different threads, so the pending list is touched only
        // under the mutex.
        const std::lock_guard lock(m_mutex);
        m_pending.emplace_back(std::make_shared<Library::CPromise<Routing::RoadAtPosition>>(), position);
        return m_pending.back().first->GetFuture();
    }
    void Release()
    {
        // The lock is held while the answers are given, so nothing that SetValue runs on this
        // thread may call FindRoad here: the mutex is not recursive.
        const std::lock_guard lock(m_mutex);
        for (auto& [promise, position] : m_pending)
            promise->SetValue(m_pReal->FindRoad(position, Routing::CarBasic).GetValue());
        // A promise can be fulfilled only once, so answered ones are dropped and a second Release
        // handles just what came in since.
        m_pending.clear();
    }

private:
    std::shared_ptr<Routing::IRoadLocator> m_pReal;
    std::mutex m_mutex;
    std::vector<std::pair<std::shared_ptr<Library::CPromise<Routing::RoadAtPosition>>, Library::LONGPOSITION>>
        m_pending;
};

// The lookup may wait up to 1.5 s for its road: the engine's dispatcher thread never does.
TEST_F(CComputeRequestTest, TheEngineThreadNeverWaitsForARoad)
{
    // The current locator is taken before the held one replaces it; the other way round, the held
    // locator would wrap itself.
    const auto held = std::make_shared<HeldLocator>(Routing::RoadLocatorService::Service());
    Routing::RoadLocatorService::Provide(held);
    CLogCapture log;
    // Both start with values opposite to the expected ones, so a lookup that did not run cannot
    // pass. They are read right after OnDispatcher, which must therefore have finished the lambda
    // by then.
    CComputeRequest::RoadPtr onEngine = Road("BD");
    CComputeRequest::ERoadLookup onEngineLookup = CComputeRequest::ERoadLookup::Found;
    std::chrono::steady_clock::duration took{};
    OnDispatcher(
        [&]
        {
            // Timed inside the lambda, so that waiting for the dispatcher to get to it does not
            // count.
            const auto start = std::chrono::steady_clock::now();
            const CComputeRequest::LookedUpRoad found =
                CComputeRequest::LookUpRoad(Between('A', 'B', 0.5), Routing::CarBasic);
            onEngine = found.road;
            onEngineLookup = found.outcome;
            took = std::chrono::steady_clock::now() - start;
        });
    EXPECT_EQ(onEngine, nullptr);
    // Well below the 1.5 s limit, so a lookup that sat out its limit fails here while a slow
    // machine still has room.
    EXPECT_LT(took, std::chrono::milliseconds(500));
    // The locator has not answered, which is reported differently from an answer that there is no
    // road.
    EXPECT_EQ(onEngineLookup, CComputeRequest::ERoadLookup::OutOfTime);
    EXPECT_EQ(log.CountContaining("no road at hand on the engine thread"), 1u);

    // Elsewhere it waits for the road: on a virtual clock the limit does not run out however late the road comes.
    PAL::CVirtualClock clock(MorvaTest::kVirtualWall);
    const PAL::CInstalledClock installed(clock);
    // The sleep is in real time and lets the lookup below queue its request first, as Release
    // answers only what is pending when it is called.
    std::thread releaser(
        [&held]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            held->Release();
        });
    EXPECT_EQ(Name(CComputeRequest::LookUpRoad(Between('A', 'B', 0.5), Routing::CarBasic).road), "AB");
    releaser.join();
    // Runs after the join and answers whatever was queued after the first release, so no promise
    // is left open.
    held->Release();
}
// A request from a position tells why it is not bound: no road, or a lookup that failed.
TEST_F(CComputeRequestTest, ARequestFromAPositionTellsHowItsRoadWasLookedUp)
{
    class FailingLocator : public Routing::IRoadLocator
    {
    public:
        Library::CFuture<Routing::RoadAtPosition> FindRoad(const Library::LONGPOSITION&,
                                                           Routing::ERouteVehicle) override
        {
            // The failure travels inside the future, not as an exception from the call, so the
            // lookup meets it when it takes the result.
            return Library::MakeExceptionalFuture<Routing::RoadAtPosition>(
                std::make_exception_ptr(std::runtime_error("maps are not available")));
        }
    };
    // Each call asks the service afresh, so the same lambda gives another outcome after each
    // Provide.
    const auto create = [this]
    { return CComputeRequest::CreateFromPosition(Between('A', 'B', 0.5), Routing::CarBasic, Routing::Exact); };
    EXPECT_EQ(create().GetRoadLookup(), CComputeRequest::ERoadLookup::Found);
    EXPECT_EQ(CComputeRequest::CreateFromPosition({Junction('A').lX, Junction('A').lY + 100000}, Routing::CarBasic,
                                                  Routing::Exact)
                  .GetRoadLookup(),
              CComputeRequest::ERoadLookup::NoRoad);
    // Kept so that it can be put back at the end: the service is shared and would otherwise go on
    // without a locator.
    const auto real = Routing::RoadLocatorService::Service();
    Routing::RoadLocatorService::Provide(std::make_shared<FailingLocator>());
    EXPECT_EQ(create().GetRoadLookup(), CComputeRequest::ERoadLookup::Failed);
    Routing::RoadLocatorService::Provide(nullptr);
    // Having no locator at all counts as finding no road, not as a failed lookup.
    EXPECT_EQ(create().GetRoadLookup(), CComputeRequest::ERoadLookup::NoRoad);
    Routing::RoadLocatorService::Provide(real);
}
}  // namespace
