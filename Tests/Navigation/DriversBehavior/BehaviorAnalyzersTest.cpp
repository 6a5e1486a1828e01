/*
 * Feeds hand-made fixes to behaviour analyzers and checks what comes out. For acceleration and
 * braking, fixes go through a manager whose signals Published collects. Noting writes its calls to
 * a shared log, which shows the order the manager keeps, and Held leaves the end of each
 * computation to the test, which shows what happens to fixes that arrive meanwhile.
 */
#include "Navigation/Source/DriversBehavior/BehaviorAnalyzers.h"

#include "DriversBehavior/Source/DriversBehaviorManager.h"

#include "Support/Log/CLogCapture.h"

#include "Library/Source/Async/CPromise.h"

#include <gtest/gtest.h>

#include <thread>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

// The behaviour analyzers that decide from two fixes, and the manager's order and publication.
namespace
{
using DriversBehavior::DriversBehaviorManager;

// Only the raw half of the bundle is filled; a test that needs a snapped position sets it itself.
// An invalid fix still has its speed and stamp but no position.
Position::CLocationBundle Fix(double speed, int milliseconds, bool valid = true)
{
    Position::CLocationBundle bundle;
    if (valid)
        bundle.m_raw.m_position = Library::DOUBLEPOSITION(742790.0, 4373960.0);
    bundle.m_raw.m_speed = Library::SpeedT<double>(speed);
    bundle.m_raw.m_runtime = Library::Timestamp::Runtime_t::FromNumber(milliseconds);
    return bundle;
}

// What the manager publishes, in order: the kind and the speed change.
struct Published : sigslot::has_slots<sigslot::multi_threaded_local>
{
    // Signals reach only slots already connected, so this has to be built before the first fix is
    // added.
    explicit Published(DriversBehaviorManager& manager)
    {
        manager.m_sigAcceleration.connect(this, &Published::Accelerated);
        manager.m_sigDeceleration.connect(this, &Published::Braked);
    }
    void Accelerated(const DriversBehavior::BehaviorEventAcceleration& event)
    {
        events.push_back({"accelerated", event.m_speedChange.value(), event.m_location});
    }
    void Braked(const DriversBehavior::BehaviorEventDeceleration& event)
    {
        events.push_back({"braked", event.m_speedChange.value(), event.m_location});
    }

    struct Event
    {
        std::string kind;
        double change = 0.0;
        Position::CLocation location;
    };
    std::vector<Event> events;
};

TEST(BehaviorAnalyzersTest, HardAccelerationAndBrakingAreTheSpeedChangeOfTwoFixesASecondApart)
{
    // The rate decides but the whole change is reported: 7.3 m/s in two seconds is 3.65 per second
    // and counts, while 3.6 in one second does not. Backwards in time, a gain of 5 over -1 s is a
    // rate of -5, hence braking with a change of +5. Across the wrap, INT32_MIN + 999 comes 1000
    // ms after INT32_MAX.
    const struct
    {
        const char* what;
        Position::CLocationBundle previous;
        Position::CLocationBundle current;
        const char* kind;  // none: no event
        double change;
    } cases[] = {
        {"3.7 m/s in a second", Fix(10.0, 1000), Fix(13.7, 2000), "accelerated", 3.7},
        {"3.6 m/s in a second", Fix(10.0, 1000), Fix(13.6, 2000), nullptr, 0.0},
        {"4 m/s less in a second", Fix(20.0, 1000), Fix(16.0, 2000), "braked", -4.0},
        {"7.3 m/s in two seconds", Fix(10.0, 1000), Fix(17.3, 3000), "accelerated", 7.3},
        {"the same moment", Fix(10.0, 1000), Fix(20.0, 1000), nullptr, 0.0},
        {"a millisecond apart", Fix(10.0, 1000), Fix(20.0, 1001), nullptr, 0.0},
        {"after an invalid fix", Fix(10.0, 1000, false), Fix(20.0, 2000), nullptr, 0.0},
        // A stamp that runs back turns a gain into braking.
        {"a second back in time", Fix(10.0, 2000), Fix(15.0, 1000), "braked", 5.0},
        {"across the stamp's wrap", Fix(10.0, INT32_MAX), Fix(14.0, INT32_MIN + 999), "accelerated", 4.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new manager for each case keeps the last fix of one case from becoming the previous
        // fix of the next.
        DriversBehaviorManager manager;
        manager.Register<Navigation::BehaviorAnalyzerAcceleration>();
        manager.Register<Navigation::BehaviorAnalyzerDeceleration>();
        const Published published(manager);
        manager.AddLocation(c.previous);
        EXPECT_TRUE(published.events.empty()) << "the first fix";
        Position::CLocationBundle current = c.current;
        // The snapped position differs from the raw one, so the check of the location below can
        // tell which of them was published.
        current.m_snapped.m_position = Library::DOUBLEPOSITION(742800.0, 4373970.0);
        manager.AddLocation(current);
        if (!c.kind)
        {
            EXPECT_TRUE(published.events.empty());
            continue;
        }
        // Exactly one event also shows that the other analyzer stayed silent.
        ASSERT_EQ(published.events.size(), 1u);
        EXPECT_EQ(published.events[0].kind, c.kind);
        EXPECT_NEAR(published.events[0].change, c.change, 1e-9);
        // The raw fix, not the snapped one.
        EXPECT_EQ(published.events[0].location, c.current.m_raw);
    }
}

// An analyzer that notes each fix it is given under its name.
class Noting : public DriversBehavior::BehaviorAnalyzerBase
{
public:
    Noting(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // The destructor writes to the log, so the log has to outlive the analyzer.
    ~Noting() override { m_log.push_back("~" + m_name); }
    void AddLocation(const Position::CLocationBundle&) override { m_log.push_back(m_name); }
    void Wait() override { m_log.push_back("wait " + m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(BehaviorAnalyzersTest, TheManagerFeedsItsAnalyzersInOrderAndEndsThemLastFirst)
{
    // Declared before the manager, so it is destroyed after it and after any analyzer the manager
    // still owns.
    std::vector<std::string> log;
    DriversBehaviorManager manager;
    for (const char* name : {"a", "b", "c"})
        manager.Register(std::make_unique<Noting>(log, name));
    manager.AddLocation(Fix(10.0, 1000));
    manager.Deinitialize();
    manager.AddLocation(Fix(10.0, 2000));
    // Every analyzer is waited for before the first one is destroyed, and the fix added after
    // Deinitialize reaches none of them.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "wait a", "wait b", "wait c", "~c", "~b", "~a"}));
}

// A computation that ends when the test says so.
class Held : public Navigation::PendingBehaviorAnalyzer
{
public:
    Held() : PendingBehaviorAnalyzer("Held") {}
    // The promise of the latest computation. It needs at least one start, and the reference must
    // not be kept across another start, as the vector may move its elements when it grows.
    Library::CPromise<Library::CVoid>& Started() { return m_promises.back(); }
    size_t Starts() const { return m_promises.size(); }

private:
    Library::CFuture<Library::CVoid> Compute(const Position::CLocationBundle&) override
    {
        // The future stays pending until the test sets a value or an exception on this promise.
        m_promises.emplace_back();
        return m_promises.back().GetFuture();
    }

    std::vector<Library::CPromise<Library::CVoid>> m_promises;
};

// A fix that comes while a computation is in flight is dropped with a line naming it; a failed one counts as ended;
// waiting returns once the computation has.
TEST(BehaviorAnalyzersTest, OneComputationIsInFlightAtATime)
{
    CLogCapture log;
    Held held;
    // With nothing in flight, waiting returns at once; otherwise the test would hang here.
    held.Wait();
    held.AddLocation(Fix(10.0, 1000));
    Position::CLocationBundle snapped = Fix(10.0, 2000);
    // The dropped fix is logged by its snapped position: this one prints its coordinates, while
    // the next has only a raw position and prints as invalid.
    snapped.m_snapped.m_position = Library::DOUBLEPOSITION(742790.0, 4373960.0);
    held.AddLocation(snapped);
    held.AddLocation(Fix(10.0, 3000));
    EXPECT_EQ(held.Starts(), 1u);
    const std::vector<std::string> lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "W Held is in progress, new location will be ignored [7.42790,43.73960]"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "W Held is in progress, new location will be ignored [invalid]"),
              lines.end());

    held.Started().SetException(std::make_exception_ptr(Navigation::no_trajectory_error()));
    held.AddLocation(Fix(10.0, 4000));
    // The thread below uses the second promise, so the test must stop here if there is none.
    ASSERT_EQ(held.Starts(), 2u);
    std::thread ending([&] { held.Started().SetValue(Library::CVoid{}); });
    held.Wait();
    // Joined before the next fix, which adds to the vector of promises the thread is using.
    ending.join();
    held.AddLocation(Fix(10.0, 5000));
    EXPECT_EQ(held.Starts(), 3u);
    // Ends the third computation so that none is pending when held is destroyed.
    held.Started().SetValue(Library::CVoid{});
}
}  // namespace
