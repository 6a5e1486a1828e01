/*
 * Runs a map view over a live engine and lets a test drive it frame by frame. SetUp starts the
 * engine, then builds the rig on the engine's thread; frames go through the rig's window, and the
 * presented pictures gather in m_HostView, where LastFrame reads the newest. Work on the view is
 * passed to the engine's thread, and waiting for idle after each step keeps results repeatable.
 */
#include "Support/MapView/MapViewFixture.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/PositionDataSource/Custom/CPositionDataSourceCustom.h"

#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "PAL/Graphics/GL/CLowGL.h"

#include <stdexcept>
#include <string>

namespace MorvaTest
{
namespace
{
std::vector<Context::EModule> Modules(const std::vector<Context::EModule>& more)
{
    std::vector<Context::EModule> modules{Context::EModule::Position, Context::EModule::Renderer};
    modules.insert(modules.end(), more.begin(), more.end());
    return modules;
}
}  // namespace

// The base is constructed before the members, so it receives the addresses of m_clock and
// m_HostView while neither exists yet; it may keep them but must not use them before this
// constructor is done.
MapViewFixture::MapViewFixture(Library::CSize size, const std::vector<Context::EModule>& moreModules)
    : MonacoEngineFixture(
          {.modules = Modules(moreModules), .virtualClock = &m_clock, .renderer = {.view = &m_HostView}}),
      m_Size(size), m_HostView(size.cx, size.cy)
{
}

MapViewFixture::~MapViewFixture() = default;

void MapViewFixture::SetUp()
{
    // Before the engine starts its renderer.
    WriteShippedMapResources(m_roots);
    MonacoEngineFixture::SetUp();
    // A fatal assertion in the base's SetUp returns only from that function, so it is checked here
    // before m_engine is used.
    if (HasFatalFailure())
        return;
    m_pSource = std::make_shared<Position::CPositionDataSourceCustom>();
    // Carries the reason out of the work on the engine's thread: an assertion inside the lambda
    // would leave only the lambda, not SetUp.
    std::string failure;
    OnEngine(
        [&]
        {
            Position::CSDKPosition& position = m_engine->Position();
            position.SetPositionDataSource(m_pSource);
            position.StartUpdating();
            try
            {
                m_pRig = std::make_unique<MapViewRig>(*m_engine, m_Size, m_Gui, m_pNavigation);
            }
            catch (const std::runtime_error& error)
            {
                failure = error.what();
            }
        });
    ASSERT_TRUE(failure.empty()) << failure;
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
}

void MapViewFixture::TearDown()
{
    // GoogleTest calls TearDown after a failed SetUp too, so there may be no engine, or an engine
    // without a rig.
    if (m_engine)
    {
        OnEngine(
            [&]
            {
                // The rig refers to the engine's parts, so it goes first, on the engine's thread,
                // while the engine still runs.
                m_pRig.reset();
                m_engine->Position().StopUpdating();
            });
    }
    MonacoEngineFixture::TearDown();
}

void MapViewFixture::OnEngine(const std::function<void()>& work) const
{
    // Waits for the work to finish, which is what lets callers capture their locals by reference.
    m_engine->Dispatcher().RunSync(Library::CDispatchedHandler::Create("MapViewFixture", work));
}

void MapViewFixture::Advance(std::chrono::milliseconds step)
{
    ASSERT_TRUE(m_engine->Idle().Advance(m_clock, step)) << m_engine->Idle().Describe();
}

void MapViewFixture::Frames(int count, std::chrono::milliseconds step)
{
    // The window takes seconds: the default step of 40 ms becomes 0.04.
    const float seconds = static_cast<float>(step.count()) / 1000.0f;
    for (int frame = 0; frame < count; ++frame)
    {
        // The clock moves before the frame and by the same time the frame is told, so clock and
        // animation stay in step.
        Advance(step);
        OnEngine([&] { m_pRig->window->Update(seconds); });
    }
    // Lets the work started by the last frame finish before the test looks at anything.
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
}

void MapViewFixture::ShowOnly(std::initializer_list<Map::EGeometryGroup> kinds) const
{
    // Kinds count from 1 up to and including kLayerKindCount. An empty list turns them all off.
    for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
    {
        const auto group = static_cast<Map::EGeometryGroup>(kind);
        View().ToggleGeometryGroup(group, std::find(kinds.begin(), kinds.end(), group) != kinds.end());
    }
}

void MapViewFixture::LookDown(const Library::DOUBLEPOSITION& position, float distance)
{
    // The camera is placed before the frame is drawn, so LastFrame then shows the new position.
    OnEngine([&] { LookStraightDown(View(), position, distance); });
    Frames(1);
}

CPicture MapViewFixture::LastFrame() const
{
    if (m_HostView.m_vecFrames.empty())
        return CPicture{};
    const PAL::Graphics::TPresentedImage& frame = m_HostView.m_vecFrames.back();
    return CPicture{frame.nWidth, frame.nHeight, frame.vecPixels};
}

void MapViewFixture::Feed(const Position::CLocation& location)
{
    m_pSource->UpdateLocation(location);
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
}

bool MapViewFixture::IsES3() const
{
    return CLowGL::m_iVersionMajor >= 3;
}
}  // namespace MorvaTest
