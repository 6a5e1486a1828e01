/*
 * Checks which draw records a path object hands to the renderer in each pass, and which instances
 * go with them. The tests fill a TestPathObject through UpdateVertexBuffer, set its pass settings,
 * choose a render pass through a global and call GetRenderData; DrawsOf then flattens the linked
 * records into plain values to compare. Order matters: the records are built in the first pass and
 * later passes reuse them, so a test has to run the first pass before it looks at another one.
 */
#include "PathRibbons.h"
#include "TestPathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Map::CPathGeometryObject;
using MorvaTest::PathRibbons;
using MorvaTest::TestPathObject;
using Settings = CPathGeometryObject::PassRenderSettings;

const Library::LONGPOSITION kOrigin(742000, 4373000);

// One draw record as the renderer sees it.
struct Draw
{
    size_t buffer;
    int32_t firstIndex;
    int32_t indexCount;
    float instanceType;  // the max distance the test hooks write

    bool operator==(const Draw&) const = default;
};

// The render pass the engine draws, for the time of a test.
class ScopedRenderPass
{
public:
    // The current pass is a static of the renderer shared by all objects. Saving it here and
    // restoring it in the destructor keeps one test from changing the next, also when a failed
    // ASSERT returns early.
    explicit ScopedRenderPass(Renderer::CRenderPasses::ERenderPass pass)
        : m_previous(Renderer::CGeometryObject::ms_eCurrentRenderPass)
    {
        Renderer::CGeometryObject::ms_eCurrentRenderPass = pass;
    }
    ~ScopedRenderPass() { Renderer::CGeometryObject::ms_eCurrentRenderPass = m_previous; }
    // A copy would restore the saved pass a second time, at the end of its own life.
    ScopedRenderPass(const ScopedRenderPass&) = delete;
    ScopedRenderPass& operator=(const ScopedRenderPass&) = delete;

private:
    uint32_t m_previous;
};

// The chain of records, each told by its buffer, its index range and the type of its instance.
std::vector<Draw> DrawsOf(TestPathObject& object, const Renderer::CVertexBufferBaseRenderData* first, bool multi)
{
    std::vector<Draw> draws;
    const std::vector<Root::CBaseObject*>& instances = *object.GetInstanceData();
    // The nth record in the chain belongs to the nth instance, so both are walked together.
    for (auto* record = static_cast<const Renderer::CFlexibleVertexBufferRenderData*>(first); record != nullptr;
         record = record->m_pNext)
    {
        size_t buffer = 0;
        // Identifies the buffer by the stream data its own render data shares with the record. The
        // record must come from this object, as the search ends at the match.
        while (object.GetPathVertexBuffer(buffer)->GetFlexibleRenderData()->m_vecStreamRenderData !=
               record->m_vecStreamRenderData)
            ++buffer;
        const size_t n = draws.size();
        // A record without an instance gets type -1, which no expected draw has, so the comparison
        // fails instead of the lookup running past the end.
        const float type = n >= instances.size() ? -1.0f
                           : multi ? static_cast<Map::CMultiPathInstance*>(instances[n])->mMaxDistance[0]
                                   : static_cast<Map::CPathInstance*>(instances[n])->mMaxDistance;
        // The offset is in bytes and an index takes 2, so byte offset 15,012 is index 7,506.
        draws.push_back({buffer, static_cast<int32_t>(record->m_pIndices->m_dwOffset / 2), record->m_pIndices->m_nCount,
                         type});
    }
    return draws;
}

// Types 0, 2 and 3 of 4 in two buffers (type 1 has nothing):
//
//   buffer 0  indices [ 3: 6 | 2: 7,500 | 0: 90,000 ]     buffer 1  indices [ 2: 7,500 ]
void FillTwoBuffers(TestPathObject& object)
{
    // A quad has 4 vertices and 6 indices, so the filler's 60,000 vertices make 90,000 indices.
    // Five streets of 1,000 vertices still fit below the buffer's limit of 65,536 and the sixth
    // does not, so they split 5 and 5, with 5 * 250 * 6 = 7,500 indices on each side. The last
    // path has 4 vertices and fits back into buffer 0.
    PathRibbons filler, streets, path;
    filler.AddPath(60000);
    streets.AddPaths(10, 1000);
    path.AddPath(4);
    object.UpdateVertexBuffer(0, kOrigin, filler.View());
    object.UpdateVertexBuffer(2, kOrigin, streets.View());
    object.UpdateVertexBuffer(3, kOrigin, path.View());
}

// Type 2 lies in both buffers and so needs two draws, each with its own instance: three types give
// four of both. Reversing the order swaps the types, but type 2 still goes through buffer 0 before
// buffer 1.
TEST(PathGeometryDrawRecordsTest, OneDrawPerVisibleTypeAndBuffer)
{
    struct Case
    {
        const char* name;
        Settings first;
        std::set<size_t> hidden;
        std::set<size_t> refused;
        bool multiPath;
        std::vector<Draw> draws;
        size_t instances;
    };
    Settings ascending;
    ascending.bRevertOrder = false;
    // The limit applies to each draw: 10 quads are 60 indices, so the long ranges are cut to 60
    // from their unchanged start, while type 3 with its single quad keeps 6.
    Settings tenQuads;
    tenQuads.nMaxQuads = 10;
    // Zero quads leave nothing to draw, so the chain is null, yet the four instances are still
    // filled.
    Settings noQuads;
    noQuads.nMaxQuads = 0;
    const std::vector<Case> cases = {
        {"highest type first", {}, {}, {}, false,
         {{0, 0, 6, 3}, {0, 6, 7500, 2}, {1, 0, 7500, 2}, {0, 7506, 90000, 0}}, 4},
        {"lowest type first", ascending, {}, {}, false,
         {{0, 7506, 90000, 0}, {0, 6, 7500, 2}, {1, 0, 7500, 2}, {0, 0, 6, 3}}, 4},
        {"ten quads a draw", tenQuads, {}, {}, false,
         {{0, 0, 6, 3}, {0, 6, 60, 2}, {1, 0, 60, 2}, {0, 7506, 60, 0}}, 4},
        {"no quads: instances but no draw", noQuads, {}, {}, false, {}, 4},
        {"a hidden type and a refused fill", {}, {2}, {3}, false, {{0, 7506, 90000, 0}}, 1},
        {"multi-path over two buffers: one type a draw", {}, {}, {}, true,
         {{0, 0, 6, 3}, {0, 6, 7500, 2}, {1, 0, 7500, 2}, {0, 7506, 90000, 0}}, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestPathObject object(4, /*compactLayout=*/true);
        FillTwoBuffers(object);
        ASSERT_EQ(object.GetPathVertexBufferCount(), 2u);
        object.hidden = c.hidden;
        object.refused = c.refused;
        object.SetMultiPath(c.multiPath);
        // Allows any type to join a run, so the one-type runs expected for multi-path come from
        // the geometry lying in two buffers and not from this hook.
        object.continues = [](const std::vector<size_t>&, size_t) { return true; };
        object.SetPassRenderSettings(std::make_shared<Settings>(c.first), std::make_shared<Settings>());
        ScopedRenderPass pass(Renderer::CRenderPasses::RpFirst);
        const auto* first = object.GetRenderData(false);
        EXPECT_EQ(first == nullptr, c.draws.empty());
        EXPECT_EQ(DrawsOf(object, first, c.multiPath), c.draws);
        EXPECT_EQ(object.GetInstanceData()->size(), c.instances);
        if (c.multiPath)
            EXPECT_EQ(object.multiFills, (std::vector<std::vector<size_t>>{{3}, {2}, {2}, {0}}));
    }
}

// Types 0 to 5 in one buffer, type 3 empty; runs continue except onto type 2 (and, ascending, onto type 2 as well):
//
//   reversed:  [5 4] 3 | [2 1 0]        ascending:  [0 1] | [2 3 4 5]
TEST(PathGeometryDrawRecordsTest, MultiPathRunsShareOneRangeOfTheIndexStream)
{
    struct Case
    {
        const char* name;
        bool revert;
        std::set<size_t> hidden;
        std::vector<std::vector<size_t>> runs;
    };
    // The empty type 3 is passed over without ending a run, as in {2, 4, 5}. A hidden type does
    // end it: the indices of type 1 lie between those of 2 and 0, and one range over both would
    // draw them.
    const std::vector<Case> cases = {
        {"reversed", true, {}, {{5, 4}, {2, 1, 0}}},
        {"ascending", false, {}, {{0, 1}, {2, 4, 5}}},
        {"a hidden type ends a run", true, {1}, {{5, 4}, {2}, {0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestPathObject object(6, /*compactLayout=*/true);
        std::vector<PathRibbons> ribbons(6);
        for (const size_t type : {0u, 1u, 2u, 4u, 5u})
        {
            // Type t gets t + 1 quads, so each type has a different index count: 6, 12, 18, 30 and
            // 36 for types 0, 1, 2, 4 and 5. A range that took in the wrong type would then differ
            // in length as well.
            ribbons[type].AddPaths(1, 4 * static_cast<int32_t>(type + 1));
            object.UpdateVertexBuffer(type, kOrigin, ribbons[type].View());
        }
        object.hidden = c.hidden;
        object.SetMultiPath(true);
        // Refusing type 2 as the next type makes it start a new run, whichever direction the types
        // are walked in.
        object.continues = [](const std::vector<size_t>&, size_t next) { return next != 2; };
        Settings first;
        first.bRevertOrder = c.revert;
        object.SetPassRenderSettings(std::make_shared<Settings>(first), nullptr);
        ScopedRenderPass pass(Renderer::CRenderPasses::RpFirst);
        const std::vector<Draw> draws = DrawsOf(object, object.GetRenderData(false), true);
        EXPECT_EQ(object.multiFills, c.runs);
        ASSERT_EQ(draws.size(), c.runs.size());
        Map::CPathVertexBuffer& buffer = *object.GetPathVertexBuffer(0);
        const std::vector<uint16_t>& stream = buffer.GetIndicesStream()->GetData();
        for (size_t r = 0; r < c.runs.size(); ++r)
        {
            SCOPED_TRACE(r);
            // The run's range holds exactly the indices of its types.
            std::vector<uint16_t> expected;
            // The stream holds types from the highest down, so a run is one contiguous range in
            // either direction. Type 5 starts at 0, type 4 at 36, type 2 at 66, type 1 at 84 and
            // type 0 at 96; the ascending run {0, 1} therefore starts at 84 and has 18 indices.
            for (const size_t type : c.runs[r])
            {
                const auto& info = buffer.GetTypeVBInfo(type);
                expected.insert(expected.end(), stream.begin() + info.firstIndex,
                                stream.begin() + info.firstIndex + info.indexCount);
            }
            std::vector<uint16_t> drawn(stream.begin() + draws[r].firstIndex,
                                        stream.begin() + draws[r].firstIndex + draws[r].indexCount);
            // An ascending run lists its types in the opposite order to the stream, so both sides
            // are sorted to compare content alone.
            std::sort(expected.begin(), expected.end());
            std::sort(drawn.begin(), drawn.end());
            EXPECT_EQ(drawn, expected);
        }
    }
}

// One object goes through a sequence of passes here, and each block relies on the state the
// earlier ones left. The braces end each ScopedRenderPass before the next one begins.
TEST(PathGeometryDrawRecordsTest, OtherPassesReuseTheFirstPassRecordsWithTheirOwnStencilAndBorders)
{
    TestPathObject object(4, /*compactLayout=*/true);
    {
        ScopedRenderPass pass(Renderer::CRenderPasses::RpFirst);
        EXPECT_EQ(object.GetRenderData(false), nullptr);  // no buffers
    }
    FillTwoBuffers(object);
    auto first = std::make_shared<Settings>();
    first->bRenderBorder = true;
    auto other = std::make_shared<Settings>();
    other->bUseStencil = true;
    other->nStencilMask = 0x0F;
    other->eStencilFunction = Library::C3DTypes::FtNotequal;
    other->nStencilRef = 3;
    other->nStencilFunctionMask = 0x7F;
    // The three outcomes get different operations, so values that end up in each other's slot show
    // in the comparison below.
    other->eStencilFail = Library::C3DTypes::OtZero;
    other->eDepthFail = Library::C3DTypes::OtInvert;
    other->eDepthPass = Library::C3DTypes::OtReplace;
    {
        ScopedRenderPass pass(Renderer::CRenderPasses::RpSecond);
        EXPECT_EQ(object.GetRenderData(false), nullptr);  // no settings yet
    }
    object.SetPassRenderSettings(first, other);

    std::vector<Draw> firstDraws;
    {
        ScopedRenderPass pass(Renderer::CRenderPasses::RpFirst);
        firstDraws = DrawsOf(object, object.GetRenderData(false), false);
        EXPECT_TRUE(CPathGeometryObject::mRenderBorders);
        EXPECT_FALSE(object.m_bStencil);
    }
    // Makes sure the reuse check below compares real records and not two empty lists.
    ASSERT_EQ(firstDraws.size(), 4u);
    // A changed first pass takes effect at the next first pass only.
    first->nMaxQuads = 0;
    {
        // The other pass keeps the ranges of the first pass but applies its own flags: borders go
        // off again, although the first pass turned them on, and the stencil goes on.
        ScopedRenderPass pass(Renderer::CRenderPasses::RpSecondImmediate);
        EXPECT_EQ(DrawsOf(object, object.GetRenderData(false), false), firstDraws);
        EXPECT_FALSE(CPathGeometryObject::mRenderBorders);
        EXPECT_TRUE(object.m_bStencil);
        using V = Renderer::CGeometryObject;
        // The values are expected in the order mask, function, function mask, reference, then the
        // three operations, so 0x7F comes before the reference 3.
        const std::vector<uint32_t> stencil(object.m_Stencil, object.m_Stencil + V::kStencilValueCount);
        EXPECT_EQ(stencil, (std::vector<uint32_t>{0x0F, Library::C3DTypes::FtNotequal, 0x7F, 3,
                                                  Library::C3DTypes::OtZero, Library::C3DTypes::OtInvert,
                                                  Library::C3DTypes::OtReplace}));
    }
    // The settings are shared with the object, so changing them here needs no new
    // SetPassRenderSettings call. The pass is then skipped although records from the first pass
    // exist.
    other->bRender = false;
    {
        ScopedRenderPass pass(Renderer::CRenderPasses::RpSecond);
        EXPECT_EQ(object.GetRenderData(false), nullptr);
    }
    {
        ScopedRenderPass pass(Renderer::CRenderPasses::RpFirst);
        // Now the limit of zero quads set above is read, and the first pass has nothing left to
        // draw.
        EXPECT_EQ(object.GetRenderData(false), nullptr);
    }
}
}  // namespace
