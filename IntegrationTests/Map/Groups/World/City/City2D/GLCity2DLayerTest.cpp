// The 2D city layer's modes and draw calls over the built Monaco: the mode follows the camera's movement until one
// is set by hand, the post modes wrap the blocks, nearest first, in the post pass's calls (four with near blocks
// peeled), and the drawn picture is the same whichever of them draws it.
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/CCity2DGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Post/CCity2DPost.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/CCity2DObject.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Renderer/Source/3D/Engine/CEngine.h"

#include "Support/MapView/MapViewFixture.h"
#include "Support/Pictures/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
using Map::ECity2DMode;

// Map units are hundred-thousandths of a degree, longitude first: 7.4246 east, 43.738 north.
const Library::DOUBLEPOSITION kMonteCarlo(742460.0, 4373800.0);

// A test starts with the city layer alone shown, the camera 500 above Monte Carlo and sixty frames
// already run, so it can read the layer's draw list or the last picture at once.
class GLCity2DLayerTest : public MorvaTest::MapViewFixture
{
protected:
    GLCity2DLayerTest() : MorvaTest::MapViewFixture(Library::CSize{320, 240}) {}

    void SetUp() override
    {
        // The base sets up the view that the steps below reach through View(), so it has to come
        // first.
        MorvaTest::MapViewFixture::SetUp();
        OnEngine(
            [&]
            {
                m_layer =
                    dynamic_cast<Map::CCity2DGroup*>(View().GetGeometryGroupByClass(&Map::CCity2DGroup::m_ClassInfo));
                // A group already in the view is reused. dynamic_cast passes null through, so a
                // lookup that finds nothing ends here and the group is created.
                if (m_layer == nullptr)
                    m_layer = dynamic_cast<Map::CCity2DGroup*>(
                        View().CreateGeometryGroupByClass(&Map::CCity2DGroup::m_ClassInfo));
                ASSERT_NE(m_layer, nullptr);
                // The picture test compares whole frames, so other layers must not add pixels of
                // their own.
                ShowOnly({Map::EGeometryGroup::City2D});
            });
        // The post modes expected below depend on this flag; with it off, PostFront would come out
        // as Simple.
        ASSERT_TRUE(Renderer::CEngine::ms_bPostprocessAllowed);
        LookDown(kMonteCarlo, 500.0f);
        // Gives the tiles time to be read and built; the tests count blocks without waiting
        // further.
        Frames(60);
    }

    // The draw calls of the last frame: 'P' the post pass, 'B' a block.
    std::string Calls()
    {
        // One letter per entry, in the order of the draw list, so comparing strings checks both
        // the number and the order of the calls.
        std::string calls;
        OnEngine(
            [&]
            {
                for (const Renderer::GeometryDrawCall& call : m_layer->m_vecObjects)
                    calls += dynamic_cast<Map::CCity2DPost*>(call.m_pObject) != nullptr ? 'P' : 'B';
            });
        return calls;
    }

    // Found in or created through the view, and not deleted here.
    Map::CCity2DGroup* m_layer = nullptr;
};

TEST_F(GLCity2DLayerTest, TheModeFollowsTheCameraUntilSetByHandFootprintStays)
{
    // An empty byHand leaves the choice to the camera. The last two rows set a mode that differs
    // from what their movement would give.
    const struct
    {
        Map::CameraMovementMode movement;
        std::optional<ECity2DMode> byHand;
        ECity2DMode mode;
    } cases[] = {
        {Map::CameraMovementMode::Free, std::nullopt, ECity2DMode::PostFront},
        {Map::CameraMovementMode::FollowPosition, std::nullopt, ECity2DMode::PostFrontPush},
        {Map::CameraMovementMode::FollowPositionWithAutozoom, std::nullopt, ECity2DMode::PostFrontPush},
        {Map::CameraMovementMode::FollowPosition, ECity2DMode::Simple, ECity2DMode::Simple},
        {Map::CameraMovementMode::Free, ECity2DMode::PostPeel, ECity2DMode::PostPeel},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.movement));
        OnEngine(
            [&]
            {
                View().GetViewCamera().SetMovementMode(c.movement);
                // Without a mode by hand the layer starts from PostFront, flagged as not set by
                // hand, so for FollowPosition it is UpdateMode that has to turn it into
                // PostFrontPush.
                m_layer->SetMode(c.byHand.value_or(ECity2DMode::PostFront), c.byHand.has_value());
                m_layer->UpdateMode();
                EXPECT_EQ(m_layer->GetMode(), c.mode);
            });
    }
    // Footprint, set once, is kept when the choice goes back to the camera.
    OnEngine(
        [&]
        {
            // The false flag leaves the choice to the camera, and FollowPosition would otherwise
            // give PostFrontPush.
            m_layer->SetMode(ECity2DMode::Footprint, false);
            View().GetViewCamera().SetMovementMode(Map::CameraMovementMode::FollowPosition);
            m_layer->UpdateMode();
            EXPECT_EQ(m_layer->GetMode(), ECity2DMode::Footprint);
            View().GetViewCamera().SetMovementMode(Map::CameraMovementMode::Free);
        });
}

TEST_F(GLCity2DLayerTest, WithoutPostProcessingEveryPostModeDrawsAsItsCounterpartWithoutThePostPass)
{
    OnEngine(
        [&]
        {
            // The flag is static and shared with the view's own layer, so it is put back straight
            // after Init. The modes are checked with the old value restored, so the new layer must
            // have settled on drawing without the post pass by then.
            const bool allowed = Renderer::CEngine::ms_bPostprocessAllowed;
            Renderer::CEngine::ms_bPostprocessAllowed = false;
            // A separate layer is needed because m_layer was set up while post processing was
            // allowed. It lives and ends inside this engine step.
            Map::CCity2DGroup layer;
            layer.SetView(&View());
            layer.Init();
            Renderer::CEngine::ms_bPostprocessAllowed = allowed;
            const struct
            {
                ECity2DMode byHand;
                ECity2DMode mode;
            } cases[] = {
                {ECity2DMode::PostPeel, ECity2DMode::Simple},
                {ECity2DMode::PostFront, ECity2DMode::Simple},
                {ECity2DMode::PostFrontPush, ECity2DMode::SimplePush},
                {ECity2DMode::Footprint, ECity2DMode::Footprint},
            };
            for (const auto& c : cases)
            {
                layer.SetMode(c.byHand, true);
                layer.UpdateMode();
                EXPECT_EQ(layer.GetMode(), c.mode) << static_cast<int>(c.byHand);
            }
            // The mode left to the camera must fall back in the same way as one set by hand.
            layer.SetMode(ECity2DMode::PostFront, false);
            layer.UpdateMode();
            EXPECT_EQ(layer.GetMode(), ECity2DMode::Simple);
        });
}

TEST_F(GLCity2DLayerTest, PostModesWrapTheBlocksNearestFirstInThePostPassesCalls)
{
    size_t blocks = 0;
    size_t near = 0;
    OnEngine(
        [&]
        {
            const std::vector<Map::CCity2DObject*>& objects = m_layer->GetVisibleObjects();
            blocks = objects.size();
            near = static_cast<size_t>(std::count_if(
                objects.begin(), objects.end(),
                [](const Map::CCity2DObject* o) { return o->m_fCameraDistance < Map::CCity2DGroup::kPeelDistance; }));
            EXPECT_TRUE(std::is_sorted(objects.begin(), objects.end(),
                                       [](const Map::CCity2DObject* a, const Map::CCity2DObject* b)
                                       { return a->m_fCameraDistance < b->m_fCameraDistance; }));
        });
    // With a single block the order check above would hold trivially.
    ASSERT_GT(blocks, 1u);
    ASSERT_GT(near, 0u);
    // No mode has been set by hand yet, so this is the camera's choice, PostFront: three blocks
    // give PBBBP.
    EXPECT_EQ(Calls(), "P" + std::string(blocks, 'B') + "P");
    // With three blocks, two of them near, PostPeel must give PBBBPBBPP: all blocks, then the near
    // ones again, with four post calls around them.
    const struct
    {
        ECity2DMode mode;
        std::string calls;
    } cases[] = {
        {ECity2DMode::Simple, std::string(blocks, 'B')},
        {ECity2DMode::Footprint, std::string(blocks, 'B')},
        {ECity2DMode::PostFrontPush, "P" + std::string(blocks, 'B') + "P"},
        {ECity2DMode::PostPeel, "P" + std::string(blocks, 'B') + "P" + std::string(near, 'B') + "PP"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        OnEngine([&] { m_layer->SetMode(c.mode, true); });
        // The draw list changes with the next frame. The camera stays put, so the block counts
        // taken above still apply.
        Frames(1);
        EXPECT_EQ(Calls(), c.calls);
    }
}

TEST_F(GLCity2DLayerTest, EveryModeButTheFootprintDrawsTheSamePicture)
{
    // The picture left by SetUp, drawn in PostFront, is the one the other modes are measured
    // against.
    const MorvaTest::CPicture front = LastFrame();
    for (const ECity2DMode mode : {ECity2DMode::Simple, ECity2DMode::SimplePush, ECity2DMode::PostPeel})
    {
        SCOPED_TRACE(static_cast<int>(mode));
        OnEngine([&] { m_layer->SetMode(mode, true); });
        Frames(2);
        const MorvaTest::CPicture frame = LastFrame();
        ASSERT_EQ(frame.m_vecPixels.size(), front.m_vecPixels.size());
        size_t differing = 0;
        // A pixel takes four values, of which the first three are compared.
        for (size_t i = 0; i < frame.m_vecPixels.size(); i += 4)
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(frame.m_vecPixels[i + c] - front.m_vecPixels[i + c]) > 8)
                {
                    ++differing;
                    // A pixel counts once, however many of its channels differ.
                    break;
                }
        // At most one pixel in 200 may differ: 384 of the 76800 in a 320 by 240 frame.
        EXPECT_LE(differing, front.m_vecPixels.size() / 4 / 200);
    }
}

TEST_F(GLCity2DLayerTest, NothingIsDrawnAwayFromTheMostDetailedLevel)
{
    // Blocks must be drawn before the camera rises, or the empty list at the end would prove
    // nothing.
    ASSERT_FALSE(Calls().empty());
    LookDown(kMonteCarlo, 400000.0f);
    Frames(5);
    // Confirms that the height really took the view off level 0.
    OnEngine([&] { ASSERT_NE(View().GetLod(), 0); });
    EXPECT_EQ(Calls(), "");
}
}  // namespace
