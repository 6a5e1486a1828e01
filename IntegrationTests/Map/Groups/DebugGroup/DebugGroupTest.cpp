// The debug layer on a Monaco view: stored mark sets and their ids, temporary marks for one frame, the squares of a
// mark list, the layer's effect on handed objects, the joining lines, and the selection by a tap with its message.
#include "Map/Source/Map/Groups/DebugGroup/CDebugGroup.h"
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/MapModel/CSDKMapModel.h"

#include "Map/Source/Map/Utils/Tools/C3DTools.h"

#include "Renderer/Source/3D/Objects/Camera/CCamera.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include "Library/Source/Geo/Geometry.h"

#include "Map/DebugLayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Map::DebugMark;
using MapTest::DebugStreams;

DebugMark Mark(double x, double y, uint32_t colour, float size, float lineWidth, const char* description = "")
{
    DebugMark mark;
    mark.m_position = Library::DOUBLEPOSITION(x, y);
    mark.m_dwColor = colour;
    mark.m_fSize = size;
    mark.m_fLineWidth = lineWidth;
    mark.m_strDescription = Root::CString(description);
    return mark;
}

size_t CountNamed(const std::vector<DebugStreams>& objects, const std::string& name)
{
    return static_cast<size_t>(
        std::count_if(objects.begin(), objects.end(), [&](const DebugStreams& o) { return o.name == name; }));
}

class DebugGroupTest : public MapTest::DebugLayerFixture
{
protected:
    // The objects drawn in the last frame.
    std::vector<DebugStreams> Drawn() const
    {
        std::vector<DebugStreams> drawn;
        for (const Renderer::GeometryDrawCall& call : Debug().m_vecObjects)
            drawn.push_back(MapTest::ReadDebugObject(*call.m_pObject));
        return drawn;
    }
    // The map position under the pixel, where a tap there looks for marks.
    Library::DOUBLEPOSITION Under(int x, int y) const { return View().ScreenToGeo(Library::Point2i(x, y)); }
};

TEST_F(DebugGroupTest, StoredSetsTakeIdsOneByOneAndAnEmptyListTakesNone)
{
    OnEngine(
        [&]
        {
            const Map::DebugObjectId first = Debug().AddDebugMarks({Mark(742460, 4373840, 0xFF0000FFu, 20, 0)});
            EXPECT_EQ(Debug().AddDebugMarks({}), Map::kNoDebugObject);
            EXPECT_EQ(Debug().AddDebugMarks({Mark(742460, 4373840, 0xFF0000FFu, 20, 0)}), first + 1);
        });
    Frames(1);
    OnEngine([&] { EXPECT_EQ(CountNamed(Drawn(), "dbgMarks"), 2u); });
}

// A stored set's geometry is built once and then drawn from the cache; removed, it is no longer drawn.
TEST_F(DebugGroupTest, AStoredSetIsBuiltOnceAndDrawnUntilRemoved)
{
    Map::DebugObjectId id = Map::kNoDebugObject;
    OnEngine([&] { id = Debug().AddDebugMarks({Mark(742460, 4373840, 0xFF0000FFu, 20, 0)}); });
    Frames(1);
    const Renderer::CGeometryObject* built = nullptr;
    OnEngine([&] { built = Debug().m_vecObjects.at(0).m_pObject; });
    Frames(2);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Debug().m_vecObjects.size(), 1u);
            EXPECT_EQ(Debug().m_vecObjects[0].m_pObject, built);
            EXPECT_EQ(Debug().m_vecObjects[0].m_ptrEffect, Debug().GetEffect());
            Debug().RemoveDebugObject(id);
        });
    Frames(1);
    OnEngine([&] { EXPECT_TRUE(Debug().m_vecObjects.empty()); });
}

TEST_F(DebugGroupTest, TemporaryMarksAreDrawnInExactlyOneFrame)
{
    OnEngine([&] { Debug().AddTempDebugMarks({Mark(742460, 4373840, 0xFF00FF00u, 20, 0)}); });
    Frames(1);
    OnEngine([&] { EXPECT_EQ(CountNamed(Drawn(), "dbgMarks"), 1u); });
    Frames(1);
    OnEngine([&] { EXPECT_TRUE(Drawn().empty()); });
}

// A mark without a position between two with one: eight vertices on the terrain, two squares' indices.
TEST_F(DebugGroupTest, AMarkWithoutAPositionGetsNoSquare)
{
    OnEngine(
        [&]
        {
            DebugMark lost = Mark(0, 0, 0xFFFFFFFFu, 20, 0);
            lost.m_position = Library::DOUBLEPOSITION::Invalid;
            const std::vector<DebugMark> marks{Mark(742460, 4373840, 0xFF0000FFu, 20, 0), lost,
                                               Mark(742500, 4373900, 0xFFFF0000u, 10, 0)};
            const DebugStreams squares = MapTest::ReadDebugObject(*Debug().GenerateGeometryObject(marks));
            EXPECT_EQ(squares.type, Library::C3DTypes::PtTriangles);
            ASSERT_EQ(squares.positions.size(), 8u);
            EXPECT_EQ(squares.indices, (std::vector<uint16_t>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
            EXPECT_EQ(squares.colours, (std::vector<uint32_t>{0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu,
                                                              0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u}));
            // The first square in world coordinates: widened across by the longitude correction, on the terrain.
            const float h = C3DTools::GetHeightSafe(View().GetHeightmap(), 742460, 4373840) + 1.0f;
            const float w = 20.0f / Renderer::CCamera::GetCorrectionX(marks[0].m_position);
            const Library::Point3 firstCorner(742460.0f - w, h, -(4373840.0f - 20.0f));
            const Library::Point3 lastCorner(742460.0f + w, h, -(4373840.0f + 20.0f));
            // The flat view re-bases the object on the camera's offset: compare in world coordinates again.
            const Renderer::CCamera& camera = View().GetCamera();
            const auto world = [&](const Library::Point3& p)
            {
                return Library::Point3(p.x / camera.m_fCorrectionX + camera.m_vWorldOffset.x,
                                       p.y + camera.m_vWorldOffset.y, p.z + camera.m_vWorldOffset.z);
            };
            for (const auto& [got, expected] :
                 {std::pair{squares.positions[0], firstCorner}, std::pair{squares.positions[3], lastCorner}})
            {
                EXPECT_NEAR(world(got).x, expected.x, 0.1f);
                EXPECT_NEAR(world(got).y, expected.y, 0.01f);
                EXPECT_NEAR(world(got).z, expected.z, 0.1f);
            }
        });
}

// 16-bit indices reach 16384 squares; the marks past them are left out, with an error.
TEST_F(DebugGroupTest, SquaresPastSixteenBitIndicesAreLeftOut)
{
    OnEngine(
        [&]
        {
            const std::vector<DebugMark> marks(16385, Mark(742460, 4373840, 0xFF0000FFu, 20, 0));
            const DebugStreams squares = MapTest::ReadDebugObject(*Debug().GenerateGeometryObject(marks));
            EXPECT_EQ(squares.positions.size(), 65536u);
            EXPECT_EQ(squares.indices.size(), 6u * 16384u);
            EXPECT_EQ(squares.indices.back(), 65534u);
        });
    EXPECT_EQ(m_log.CountContaining("E Debug marks: more than 16384 squares do not fit 16-bit indices"), 1u);
}

TEST_F(DebugGroupTest, AHandedObjectIsDrawnWithTheLayersEffect)
{
    OnEngine(
        [&]
        {
            auto object = std::make_unique<Renderer::CGeometryObject>(Root::CString("mine"));
            object->SetEffect(Library::ResPtr<Library::CEffect>());
            Debug().AddDebugGeometryObject(std::move(object));
        });
    Frames(1);
    OnEngine(
        [&]
        {
            ASSERT_EQ(Debug().m_vecObjects.size(), 1u);
            ASSERT_NE(Debug().GetEffect().Get(), nullptr);
            EXPECT_EQ(Debug().m_vecObjects[0].m_ptrEffect, Debug().GetEffect());
        });
}

// Each mark joins the one before it with a geo line of its own colour and width, unless its width is 0.
TEST_F(DebugGroupTest, MarksAreJoinedToTheirPredecessorsByTheirOwnLines)
{
    OnEngine(
        [&]
        {
            Debug().AddTempDebugMarks({Mark(742460, 4373840, 0xFF0000FFu, 20, 3.0f)});
            EXPECT_EQ(CountNamed(Queued(), "dbgLines"), 0u) << "one mark has nothing to join";
            Debug().AddTempDebugMarks({Mark(742460, 4373840, 0xFF0000FFu, 20, 3.0f),
                                       Mark(742560, 4373840, 0xFF00FF00u, 20, 0.0f),
                                       Mark(742560, 4373940, 0xFFFF0000u, 20, 2.0f)});
            const std::vector<DebugStreams> queued = Queued();
            ASSERT_EQ(CountNamed(queued, "dbgLines"), 1u);
            const auto line =
                std::find_if(queued.begin(), queued.end(), [](const DebugStreams& o) { return o.name == "dbgLines"; });
            EXPECT_EQ(line->type, Library::C3DTypes::PtLines);
            EXPECT_EQ(line->lineWidth, 2.0f);
            EXPECT_EQ(line->colours, (std::vector<uint32_t>{0xFFFF0000u, 0xFFFF0000u}));
        });
}

// A tap selects the marks strictly within their size of the point under it, stored sets first, and reports them;
// a tap on none keeps the selection; removing a set (any id but none) clears it.
TEST_F(DebugGroupTest, ATapSelectsTheMarksUnderItAndReportsThem)
{
    Library::DOUBLEPOSITION at;
    Map::DebugObjectId stored = Map::kNoDebugObject;
    OnEngine(
        [&]
        {
            at = Under(128, 96);
            ASSERT_FALSE(at == Library::DOUBLEPOSITION::Invalid);
            stored = Debug().AddDebugMarks({Mark(at.lX + 5, at.lY, 0xFF0000FFu, 20, 0, "stored near"),
                                            Mark(at.lX + 300, at.lY, 0xFF0000FFu, 20, 0, "stored far")});
            DebugMark edge = Mark(at.lX + 16, at.lY, 0xFF00FF00u, 16, 0, "on the edge");
            ASSERT_EQ(Library::Geometry::SquaredEuclideanDistance(edge.m_position, at), 256.0);
            Debug().AddTempDebugMarks({Mark(at.lX, at.lY - 10, 0xFFFF0000u, 20, 0, "temporary"), edge});
            View().m_DebugGuiData.m_nSelectedMark = 0;
            // The view hands its single taps to the debug layer first.
            View().GestureSingleTap(128.0f, 96.0f);

            const Map::DebugGuiData& data = View().m_DebugGuiData;
            EXPECT_EQ(std::string(data.m_strMessage.GetBuffer()),
                      "Selected 2 debug object(s)\n  0: stored near\n  1: temporary\n");
            EXPECT_EQ(data.m_nSelectedMarkMax, 1);
            EXPECT_EQ(data.m_nSelectedMark, 0);
            ASSERT_EQ(Debug().GetSelectedMarks().size(), 2u);
            EXPECT_EQ(std::string(Debug().GetSelectedMarks()[1].m_strDescription.GetBuffer()), "temporary");

            // Off every mark, or removing no set: nothing changes.
            Debug().GestureSingleTap(10.0f, 10.0f);
            Debug().RemoveDebugObject(Map::kNoDebugObject);
            EXPECT_EQ(Debug().GetSelectedMarks().size(), 2u);
            EXPECT_FALSE(data.m_strMessage.IsEmpty());
            Debug().RemoveDebugObject(stored);
            EXPECT_TRUE(Debug().GetSelectedMarks().empty());
            EXPECT_TRUE(data.m_strMessage.IsEmpty());
        });
    // The temporary marks are gone two frames on.
    Frames(2);
    OnEngine(
        [&]
        {
            Debug().AddTempDebugMarks({Mark(at.lX, at.lY, 0xFFFF0000u, 20, 0, "alone")});
            Debug().GestureSingleTap(128.0f, 96.0f);
            EXPECT_EQ(std::string(View().m_DebugGuiData.m_strMessage.GetBuffer()),
                      "Selected 1 debug object(s)\n  0: alone\n");
            EXPECT_EQ(View().m_DebugGuiData.m_nSelectedMarkMax, -1);
            Debug().RemoveDebugObject(123456u);
            EXPECT_TRUE(Debug().GetSelectedMarks().empty());
            EXPECT_TRUE(View().m_DebugGuiData.m_strMessage.IsEmpty());
        });
}

// On the globe stored sets are not drawn, temporary marks are, and a tap still selects the stored marks.
TEST_F(DebugGroupTest, OnTheGlobeOnlyTemporaryGeometryIsDrawn)
{
    OnEngine(
        [&]
        {
            for (int kind = 1; kind < Map::kLayerKindCount; ++kind)
                View().ToggleGeometryGroup(static_cast<Map::EGeometryGroup>(kind), false);
            View().GetViewCamera().SetDistance(50000.0f, {});
        });
    Frames(1);
    OnEngine(
        [&]
        {
            ASSERT_EQ(View().GetLod(), 1);
            const Library::DOUBLEPOSITION at = Under(128, 96);
            Debug().AddDebugMarks({Mark(at.lX, at.lY, 0xFF0000FFu, 500, 0, "stored")});
            Debug().AddTempDebugMarks({Mark(at.lX, at.lY, 0xFF00FF00u, 500, 0, "temporary")});
        });
    Frames(1);
    OnEngine(
        [&]
        {
            const std::vector<DebugStreams> drawn = Drawn();
            ASSERT_EQ(CountNamed(drawn, "dbgMarks"), 1u);
            EXPECT_EQ(drawn[0].colours.at(0), 0xFF00FF00u) << "the temporary marks alone";
            // The temporary marks drawn in this frame are still there until the next one.
            Debug().GestureSingleTap(128.0f, 96.0f);
            EXPECT_EQ(std::string(View().m_DebugGuiData.m_strMessage.GetBuffer()),
                      "Selected 2 debug object(s)\n  0: stored\n  1: temporary\n");
        });
}

// The selected marks are framed in their contrast colour, the chosen one alone when the slider picks one.
TEST_F(DebugGroupTest, SelectedMarksAreFramedInTheirContrastColour)
{
    OnEngine(
        [&]
        {
            const Library::DOUBLEPOSITION at = Under(128, 96);
            Debug().AddDebugMarks({Mark(at.lX, at.lY, 0xFF0000FFu, 20, 0), Mark(at.lX, at.lY, 0xFF00FF00u, 20, 0)});
            Debug().GestureSingleTap(128.0f, 96.0f);
        });
    const struct
    {
        int32_t chosen;
        std::vector<uint32_t> frames;
    } cases[] = {{-1, {0xFFFFFF00u, 0xFFFF00FFu}}, {1, {0xFFFF00FFu}}, {2, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        OnEngine([&] { View().m_DebugGuiData.m_nSelectedMark = c.chosen; });
        Frames(1);
        OnEngine(
            [&]
            {
                std::vector<uint32_t> frames;
                for (const DebugStreams& drawn : Drawn())
                    if (drawn.name == "dbgRect")
                        frames.push_back(drawn.colours.at(0));
                EXPECT_EQ(frames, c.frames);
            });
    }
}
// Each switch of the "Debug objects" window that draws has its outlines in the frame's debug layer: the marker's image
// and picking rectangles (blue), the visible area four times (alpha 255 to 63), the cells of the label grid and the
// rectangles of the two label regions (green, red); with every switch off, none of them.
TEST_F(DebugGroupTest, TheDebugObjectSwitchesDrawTheirOutlines)
{
    OnEngine(
        [&]
        {
            std::vector<uint8_t> pixels(12 * 12 * 4, 0xFF);
            auto image = std::make_shared<Library::CImage>();
            image->Create(Library::C3DTypes::PfRGBA8888, 12, 12, pixels.data(), 1, true);
            Map::CMapMarker marker;
            marker.m_position = Under(128, 96);
            marker.m_image = image;
            marker.m_imageCollision = true;
            marker.m_clickableInsets = {2, 2, 2, 2};
            marker.m_styledText.m_style.m_fontSize = 0.0f;
            const std::lock_guard lock(m_pRig->model->m_lock);
            ASSERT_EQ(Map::EMapObjectResult::Success, m_pRig->model->AddObjectImpl(marker));
        });
    const auto outlines = [&](uint32_t colour, uint32_t mask)
    {
        size_t count = 0;
        for (const DebugStreams& drawn : Drawn())
            count += !drawn.colours.empty() && (drawn.colours.front() & mask) == colour ? 1 : 0;
        return count;
    };
    const struct
    {
        const char* name;
        bool Map::DebugGuiData::*on;
        uint32_t colour;
        uint32_t mask;
        size_t outlines;  // at least
    } switches[] = {
        {"marker rects", &Map::DebugGuiData::m_bDrawMarkerRects, 0xFFFF0000u, 0xFFFFFFFFu, 1},
        {"marker clickable rects", &Map::DebugGuiData::m_bDrawMarkerClickableRects, 0xFFFF0000u, 0xFFFFFFFFu, 1},
        {"visible rect", &Map::DebugGuiData::m_bDrawVisibleRect, 0xFF4040FFu, 0xFFFFFFFFu, 1},
        {"collections grid", &Map::DebugGuiData::m_bDrawCollectionsGrid, 0xB4000000u, 0xFF000000u, 144},
        {"collections rects", &Map::DebugGuiData::m_bDrawCollectionsRects, 0xFF00FF00u, 0xFFFFFFFFu, 1},
    };
    for (const auto& s : switches)
    {
        SCOPED_TRACE(s.name);
        OnEngine([&] { View().m_DebugGuiData.*s.on = false; });
        Frames(2);
        OnEngine([&] { EXPECT_EQ(outlines(s.colour, s.mask), 0u); });
        OnEngine([&] { View().m_DebugGuiData.*s.on = true; });
        Frames(1);
        OnEngine([&] { EXPECT_GE(outlines(s.colour, s.mask), s.outlines); });
        OnEngine([&] { View().m_DebugGuiData.*s.on = false; });
    }
}
}  // namespace
