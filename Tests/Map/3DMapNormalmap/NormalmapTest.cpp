// The earth normal map over a height map the map writer makes from a stated formula (the built maps carry no
// elevation), with a texture that records what is written into it.
#include "Map/Source/Map/3DMapNormalmap/C3DMapNormalmap.h"
#include "Map/Source/Map/3DMapNormalmap/INormalmapTexture.h"

#include "Renderer/Resources/EngineThreadTest.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/Threads/WaitUntil.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace
{
using Library::C3DTypes;
using Library::LONGPOSITION;
using Library::LONGRECT;
using Map::C3DMapNormalmap;

// A cell's side at level 0: 16 samples 240 units apart, 3840 units. A unit is 1/100000 of a
// degree, so a cell spans 0.0384 degrees.
constexpr int32_t kReliefCell = 16 * 240;

TEST(NormalmapWindowTest, TheWindowIsTheSpanFromTheAlignedSouthWestCorner)
{
    struct Case
    {
        const char* name;
        LONGPOSITION centre;
        LONGRECT window;
    };
    // Rects read left, top, right, bottom. The south-west corner lies half a span, 245760 or 64
    // cells, from the centre and is rounded down to a multiple of 3840: for centre 1000 that is
    // -244760, giving -245760. West of the meridian, -18145760 turns into 17854240 and rounds down
    // to 17852160. At the south pole the corner is held at -9000000 and rounds down to -9000960,
    // so a window may reach a little past the pole.
    const Case cases[] = {
        {"centred on an aligned point", {0, 0}, {-245760, 245760, 245760, -245760}},
        {"an unaligned centre: the corner aligned outward", {1000, 1000}, {-245760, 245760, 245760, -245760}},
        {"west of the 180th meridian: the west edge a turn east",
         {-17900000, 0},
         {17852160, 245760, 18343680, -245760}},
        {"near the north pole: the north edge clamped before aligning",
         {0, 8900000},
         {-245760, 9143040, 245760, 8651520}},
        {"near the south pole: the south edge clamped to the pole, aligned",
         {0, -8900000},
         {-245760, -8509440, 245760, -9000960}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C3DMapNormalmap::GetCoveringRect(491520, c.centre, kReliefCell), c.window);
    }
    // Validity ends before the 180th meridian: a west edge at -18000000 is already refused, and so
    // is a wrapped window whose east edge, 18343680, lies beyond 18000000.
    EXPECT_TRUE(C3DMapNormalmap::IsValidRect({-17999999, 10, 17999999, 0}));
    EXPECT_FALSE(C3DMapNormalmap::IsValidRect({-18000000, 10, 0, 0}));
    EXPECT_FALSE(C3DMapNormalmap::IsValidRect({17852160, 245760, 18343680, -245760}));
}

// Cells of 16 samples on a texture of 2048 texels: 3840 units a cell and 491520 the texture at level 0, twice that
// a level up. The area aligned to the cells with a cell more on every side must fit.
TEST(NormalmapWindowTest, TheFinestLevelAtWhichTheAreaWithAMarginFits)
{
    struct Case
    {
        const char* name;
        LONGRECT visible;
        int levels;
        int level;
    };
    // The margin takes two cells, so level 0 holds at most 491520 - 7680 = 483840. From 1920 to
    // 484920 is only 483000 wide, but aligning makes it 0 to 487680 and the margin 495360, which
    // is too much. At level 3 the texture spans 3932160, so an area of exactly that size leaves no
    // room for the margin and the answer is -1.
    const Case cases[] = {
        {"3 degrees at the equator", {-150000, 150000, 150000, -150000}, 4, 0},
        {"483840 wide and high: the largest at level 0", {0, 483840, 483840, 0}, 4, 0},
        {"one unit more: level 1", {0, 483841, 483841, 0}, 4, 1},
        {"too high by one unit: level 1", {0, 483841, 483840, 0}, 4, 1},
        {"narrower but unaligned, one cell more once aligned", {1920, 483000, 484920, 0}, 4, 1},
        {"too large for every level", {0, 3932160, 3932160, 0}, 4, -1},
        {"one level only", {0, 483841, 483841, 0}, 1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(C3DMapNormalmap::ChooseLevel(c.visible, kReliefCell, 2048 * 240, c.levels), c.level);
    }
}

// What the texture received: the images in upload order, and the window the shaders were given.
class RecordedTexture : public Map::INormalmapTexture
{
public:
    struct Written
    {
        // Texel position of the image in the texture, counted from the window's west and north
        // edges; at level 0 a texel is 240 units.
        int x;
        int y;
        C3DTypes::EPixelFormat format;
        std::vector<uint8_t> pixels;  // rows packed
    };

    bool Supports(C3DTypes::EPixelFormat format) const override { return formats.count(format) != 0; }

    // Reports the texture as remade only when none is held, which tells the relief that nothing
    // written earlier remains. A change of format or size alone does not set the flag, so a test
    // that wants a fresh texture clears made first.
    bool Acquire(C3DTypes::EPixelFormat format, int size, bool& remade) override
    {
        remade = !made;
        made = true;
        madeFormat = format;
        madeSize = size;
        return true;
    }

    void Upload(const Library::CImage& image, int x, int y) override
    {
        const Library::CImage::CMipMapInfo& level = image.GetInfo().m_vecMipMaps.front();
        // GetPixelSize counts bits, hence the division by 8. Rows are copied without the padding
        // the pitch may add, so two records compare equal when their pixels do.
        const size_t bytes = level.m_nWidth * C3DTypes::GetPixelSize(image.GetPixelFormat()) / 8;
        std::vector<uint8_t> pixels;
        for (uint32_t row = 0; row < level.m_nHeight; ++row)
        {
            const uint8_t* line = image.GetData() + level.m_nOffset + static_cast<size_t>(row) * level.m_nPitch;
            pixels.insert(pixels.end(), line, line + bytes);
        }
        uploads.push_back({x, y, image.GetPixelFormat(), std::move(pixels)});
    }

    void SetWindow(const LONGRECT& rect, int /*size*/) override { window = rect; }
    // The next Acquire then reports a remade texture.
    void Release() override { made = false; }

    // What Supports answers from; a test narrows it to force the switch to another format.
    std::set<C3DTypes::EPixelFormat> formats{C3DTypes::PfRGBA8888, C3DTypes::PfRGB565};
    bool made = false;
    C3DTypes::EPixelFormat madeFormat = C3DTypes::PfUnknown;
    int madeSize = 0;
    std::vector<Written> uploads;
    LONGRECT window;
};

//   3 × 3 cells of 16 × 16 samples from (153600, 4224000), 42.24° north: hills whose slopes a central difference of
//   two samples follows closely, rounded to whole units at the samples.
const MorvaTest::PlaneTerrain kReliefGrid{"aut", 16, 40 * kReliefCell, 1100 * kReliefCell, 3, 3};

// Heights stay between 90 and 510. A wave is about 13200 units or 55 samples long from west to
// east and about 10700 or 45 from south to north, so neighbouring samples differ little.
// AFilledCellHoldsTheNormalsOfTheFormula holds the derivatives of this formula, so the two must
// change together.
double ReliefHills(double x, double y)
{
    return 300.0 + 120.0 * std::sin((x - kReliefGrid.left) / 2100.0) +
           90.0 * std::cos((y - kReliefGrid.bottom) / 1700.0);
}

// The map's cells and two rings of cells about them.
const LONGRECT kReliefArea(kReliefGrid.left - 2 * kReliefCell, kReliefGrid.Top() + 2 * kReliefCell,
                           kReliefGrid.Right() + 2 * kReliefCell, kReliefGrid.bottom - 2 * kReliefCell);

class NormalmapTest : public MorvaTest::MapManagerFixture
{
protected:
    // The cells belong to the engine thread, so they are made and dropped there, outside the span
    // of SetUp and TearDown.
    NormalmapTest()
    {
        OnEngine([this] { m_cells.emplace(m_engine.Pool()); });
    }
    ~NormalmapTest() override
    {
        OnEngine([this] { m_cells.reset(); });
    }
    void SetUp() override
    {
        MorvaTest::MapManagerFixture::SetUp();
        OnEngine([this] { LoadTheRelief(); });
    }
    // The folder is written before the manager is asked to load it, and the height map is made
    // before the relief, which takes a reference to it. A failed ASSERT_TRUE leaves only this
    // function, not the test.
    void LoadTheRelief()
    {
        // 16 × 16 cells: the window 61440 units a side at level 0.
        C3DMapNormalmap::ms_nNormalmapSize = 256;
        Write(MorvaTest::TerrainFolder(kReliefGrid.code, MorvaTest::SampledHeightMap(kReliefGrid, ReliefHills)));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso(kReliefGrid.code.c_str())}));
        m_heightmap = std::make_unique<C3DMapHeightmap>(*m_cells, m_manager->Facade(), m_manager->m_signals);
        m_relief = std::make_unique<C3DMapNormalmap>(*m_heightmap, m_manager->m_signals, m_texture);
    }

    void TearDown() override
    {
        // Pending loads are finished first, then the relief goes before the height map it refers
        // to, and both before the cells, which the destructor drops. The two statics are put back
        // because they outlive the fixture: the size is changed for every test here, the format by
        // some tests and by the relief itself when it switches.
        OnEngine(
            [this]
            {
                SyncLoads();
                m_relief.reset();
                m_heightmap.reset();
            });
        C3DMapNormalmap::ms_nNormalmapSize = 2048;
        C3DMapNormalmap::ms_eNormalmapFormat = C3DTypes::PfRGBA8888;
        MorvaTest::MapManagerFixture::TearDown();
    }
    void OnEngine(const std::function<void()>& work) const { m_engine.OnEngine(work); }

    // Hands every finished load over, as the engine's synchronisation of the resource managers does.
    void SyncLoads()
    {
        // Sync is part of the condition, so each poll hands over what has finished before the
        // count is read. Call this on the engine thread, since it works on m_cells.
        ASSERT_TRUE(WaitUntil(
            [&]
            {
                m_cells->Sync();
                return m_cells->GetPendingObjectsCount() == 0;
            }));
    }

    // The uploads of one update.
    std::vector<RecordedTexture::Written> Update(const LONGRECT& visible, int lod = 0)
    {
        // The record is emptied first and the result is a copy, so a caller may keep it across
        // later updates. An empty result means that the relief had nothing to write.
        m_texture.uploads.clear();
        m_relief->Update(visible, lod);
        return m_texture.uploads;
    }

    // The state of the cell with that north-west corner.
    C3DMapNormalmap::ECellState StateAt(int32_t west, int32_t north) const
    {
        // Rows count southward from the window's north edge, columns eastward from its west edge:
        // a corner two cells south and five east of the window's own is GetCellState(2, 5). The
        // division holds only at level 0, where a cell is kReliefCell wide, and the corner must
        // lie inside the window.
        const LONGRECT& window = m_relief->GetWindow();
        return m_relief->GetCellState((window.lTop - north) / kReliefCell, (west - window.lLeft) / kReliefCell);
    }

    // The common pool, and the thread the cells, the height map and the relief belong to.
    const RendererTest::EngineThread m_engine;
    // Members are destroyed in reverse order, so the declarations keep the relief from outliving
    // the texture, the height map or the cells.
    std::optional<CHeightmapManager> m_cells;
    std::unique_ptr<C3DMapHeightmap> m_heightmap;
    RecordedTexture m_texture;
    std::unique_ptr<C3DMapNormalmap> m_relief;
};

// Every cell is flat while its heights load, nearest the centre first; once loaded the map's cells hold their normal
// maps and the cells far from the map stay flat, and nothing is written again until something changes.
TEST_F(NormalmapTest, CellsFillNearestFirstAndTurnFinalAsHeightsLoad)
{
    OnEngine(
        [&]
        {
            const std::vector<RecordedTexture::Written> first = Update(kReliefArea);
            EXPECT_TRUE(m_relief->IsActive());
            EXPECT_TRUE(m_relief->IsHeightmapAvailable());
            EXPECT_EQ(m_relief->GetLevel(), 0);
            EXPECT_EQ(m_relief->GetCellsPerSide(), 16);
            EXPECT_TRUE(m_texture.made);
            EXPECT_EQ(m_texture.madeSize, 256);
            const LONGRECT window = m_relief->GetWindow();
            EXPECT_EQ(window.lRight - window.lLeft, 61440);
            EXPECT_EQ(window.lTop - window.lBottom, 61440);
            EXPECT_TRUE(window.IncludesAllOf(kReliefArea));
            EXPECT_EQ(m_texture.window, window);

            // 7 by 7 cells: the map's three and two more on either side.
            ASSERT_EQ(first.size(), 49u);
            const LONGPOSITION centre = kReliefArea.GetCenter();
            double previous = 0.0;
            for (const RecordedTexture::Written& upload : first)
            {
                EXPECT_EQ(upload.pixels, std::vector<uint8_t>(first.front().pixels)) << "the placeholder";
                // The distance runs from the middle of the cell to the centre of the area. Texel
                // rows go south, so y is taken off the window's north edge. Cells placed
                // symmetrically about the centre are equally far, which is why the check allows
                // equal distances.
                const double x = window.lLeft + upload.x * 240.0 + kReliefCell / 2.0 - centre.lX;
                const double y = window.lTop - upload.y * 240.0 - kReliefCell / 2.0 - centre.lY;
                const double distance = std::hypot(x, y);
                EXPECT_GE(distance, previous);
                previous = distance;
            }
            // The middle cell's west edge is one cell in from the map's west edge, and its north
            // edge two cells above the map's south edge.
            EXPECT_EQ(first.front().x, (kReliefGrid.left + kReliefCell - window.lLeft) / 240)
                << "the middle cell first";
            EXPECT_EQ(first.front().y, (window.lTop - kReliefGrid.bottom - 2 * kReliefCell) / 240);
            // A cell that holds the placeholder still counts as waiting: the state tells whether
            // heights are to come, not whether the texture was written.
            for (int32_t x = kReliefArea.lLeft; x < kReliefArea.lRight; x += kReliefCell)
                for (int32_t y = kReliefArea.lTop; y > kReliefArea.lBottom; y -= kReliefCell)
                    ASSERT_EQ(StateAt(x, y), C3DMapNormalmap::CsWaiting) << x << " " << y;

            SyncLoads();
            const std::vector<RecordedTexture::Written> second = Update(kReliefArea);
            for (int32_t x = kReliefGrid.left; x < kReliefGrid.Right(); x += kReliefCell)
                for (int32_t y = kReliefGrid.Top(); y > kReliefGrid.bottom; y -= kReliefCell)
                    EXPECT_EQ(StateAt(x, y), C3DMapNormalmap::CsFinal) << x << " " << y;
            EXPECT_EQ(StateAt(kReliefArea.lLeft, kReliefArea.lTop), C3DMapNormalmap::CsNoNormals)
                << "two cells off the map";
            EXPECT_EQ(StateAt(kReliefArea.lRight - kReliefCell, kReliefArea.lBottom + kReliefCell),
                      C3DMapNormalmap::CsNoNormals);
            // The nine cells of the map must be written. The ring next to them gets heights
            // blended from the map's edges and may be written too, so the count has bounds instead
            // of an exact value.
            ASSERT_GE(second.size(), 9u);
            EXPECT_LT(second.size(), 49u) << "a cell loaded without normals is not written again";
            for (const RecordedTexture::Written& upload : second)
                EXPECT_NE(upload.pixels, first.front().pixels);

            EXPECT_TRUE(Update(kReliefArea).empty());
        });
}

// The normals of the middle cell against the formula's gradient: (-dh/dx / c, -dh/dy, 1) normalised, c the cosine of
// the cell's south edge, each component mapped from -1..1 to a byte.
TEST_F(NormalmapTest, AFilledCellHoldsTheNormalsOfTheFormula)
{
    OnEngine(
        [&]
        {
            Update(kReliefArea);
            SyncLoads();
            const LONGRECT window = m_relief->GetWindow();
            // South-west corner of the middle cell, which has map cells on all sides, so no
            // blended heights enter its normals. Texture rows start in the north, hence the
            // further kReliefCell taken off in texelY.
            const int32_t cellX = kReliefGrid.left + kReliefCell;
            const int32_t cellY = kReliefGrid.bottom + kReliefCell;
            const int texelX = (cellX - window.lLeft) / 240;
            const int texelY = (window.lTop - cellY - kReliefCell) / 240;
            const std::vector<RecordedTexture::Written> uploads = Update(kReliefArea);
            const auto middle = std::find_if(uploads.begin(), uploads.end(),
                                             [&](const RecordedTexture::Written& upload)
                                             { return upload.x == texelX && upload.y == texelY; });
            ASSERT_NE(middle, uploads.end());
            ASSERT_EQ(middle->format, C3DTypes::PfRGBA8888);
            ASSERT_EQ(middle->pixels.size(), 16u * 16u * 4u);

            // The south edge lies at 42.2784 degrees, where c is about 0.74. A unit of longitude
            // covers only that fraction of a unit of latitude, so the same rise from west to east
            // is steeper by 1 / c.
            const double c = std::cos(cellY / 100000.0 * M_PI / 180.0);
            for (int j = 0; j < 16; ++j)
            {
                for (int i = 0; i < 16; ++i)
                {
                    const double x = cellX + i * 240.0;
                    // Row 0 lies on the cell's north edge and row 15 is 240 units above its south
                    // edge.
                    const double y = cellY + kReliefCell - j * 240.0;
                    const double east = 120.0 / 2100.0 * std::cos((x - kReliefGrid.left) / 2100.0);
                    const double north = -90.0 / 1700.0 * std::sin((y - kReliefGrid.bottom) / 1700.0);
                    const double n[3] = {-east / c, -north, 1.0};
                    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + 1.0);
                    const uint8_t* pixel = &middle->pixels[4 * (16 * j + i)];
                    // At i = 0, j = 0 the slopes are about -0.0146 to the east and 0.0519 to the
                    // north, the vector is (0.0197, -0.0519, 1) and the bytes are about 130, 121
                    // and 255. The tolerance leaves room for heights rounded to whole units and
                    // for differences taken between samples. The fourth byte is not compared.
                    for (int k = 0; k < 3; ++k)
                        ASSERT_NEAR(pixel[k], (n[k] / length + 1.0) * 127.5, 2.0) << i << " " << j << " " << k;
                }
            }
        });
}

// The flat normal (0, 0, 1) in the format of the texture, which is switched when the renderer lacks it, and a cell's
// normal map converted to it.
TEST_F(NormalmapTest, ThePlaceholderIsTheFlatNormalInTheTexturesFormat)
{
    OnEngine(
        [&]
        {
            struct Case
            {
                const char* name;
                C3DTypes::EPixelFormat stored;
                std::set<C3DTypes::EPixelFormat> supported;
                C3DTypes::EPixelFormat format;
                std::vector<uint8_t> pixel;
            };
            // A zero component maps to 127.5 and is stored as 127, a component of 1 as 255. In
            // RGB565 these become 15, 31 and 31, together 0x7BFF, with the low byte first in
            // memory.
            const Case cases[] = {
                {"RGBA8888",
                 C3DTypes::PfRGBA8888,
                 {C3DTypes::PfRGBA8888, C3DTypes::PfRGB565},
                 C3DTypes::PfRGBA8888,
                 {127, 127, 255, 0}},
                {"RGBA8888 lacking: RGB565",
                 C3DTypes::PfRGBA8888,
                 {C3DTypes::PfRGB565},
                 C3DTypes::PfRGB565,
                 {0xFF, 0x7B}},
                {"another format: RGB565",
                 C3DTypes::PfRGB888,
                 {C3DTypes::PfRGBA8888, C3DTypes::PfRGB565},
                 C3DTypes::PfRGB565,
                 {0xFF, 0x7B}},
                {"RGB565 lacking: RGBA8888",
                 C3DTypes::PfRGB565,
                 {C3DTypes::PfRGBA8888},
                 C3DTypes::PfRGBA8888,
                 {127, 127, 255, 0}},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.name);
                // Set again for each case, since the one before may have switched it. With made
                // cleared, the new relief meets a new texture and has to write the cells in full.
                C3DMapNormalmap::ms_eNormalmapFormat = c.stored;
                m_texture.formats = c.supported;
                m_texture.made = false;
                m_relief = std::make_unique<C3DMapNormalmap>(*m_heightmap, m_manager->m_signals, m_texture);
                std::vector<RecordedTexture::Written> uploads = Update(kReliefArea);
                const LONGRECT window = m_relief->GetWindow();
                const auto corner = std::find_if(uploads.begin(), uploads.end(),
                                                 [&](const RecordedTexture::Written& upload) {
                                                     return upload.x == (kReliefArea.lLeft - window.lLeft) / 240 &&
                                                            upload.y == (window.lTop - kReliefArea.lTop) / 240;
                                                 });
                ASSERT_NE(corner, uploads.end()) << "two cells off the map: the placeholder";
                const std::vector<uint8_t> pixels = corner->pixels;
                ASSERT_EQ(pixels.size(), 16u * 16u * c.pixel.size());
                for (size_t at = 0; at < pixels.size(); at += c.pixel.size())
                    ASSERT_TRUE(std::equal(c.pixel.begin(), c.pixel.end(), pixels.begin() + at)) << at;
                // The switch is written back to the static and not just applied to this texture.
                EXPECT_EQ(C3DMapNormalmap::ms_eNormalmapFormat, c.format);
                EXPECT_EQ(m_texture.madeFormat, c.format);

                SyncLoads();
                // From the second case on, the height map may already hold the heights and relief
                // may come with the first update, so the uploads of both updates are counted
                // together.
                const std::vector<RecordedTexture::Written> filled = Update(kReliefArea);
                uploads.insert(uploads.end(), filled.begin(), filled.end());
                size_t reliefs = 0;
                for (const RecordedTexture::Written& upload : uploads)
                {
                    EXPECT_EQ(upload.format, c.format) << "the normal maps converted";
                    EXPECT_EQ(upload.pixels.size(), pixels.size());
                    reliefs += upload.pixels != pixels ? 1 : 0;
                }
                EXPECT_GE(reliefs, 9u) << "the map's cells";
            }
        });
}

// Flat ground's normal maps and the placeholder are one picture in either format: relief reads up alike where the
// heights are loaded and where they are not.
TEST_F(NormalmapTest, AFlatCellsNormalMapIsThePlaceholder)
{
    OnEngine(
        [&]
        {
            // Level ground at a single height, 20 cells east and 100 cells north of the hills, so
            // neither map's edges affect the other's cells.
            const MorvaTest::PlaneTerrain flat{"che", 16, 60 * kReliefCell, 1200 * kReliefCell, 3, 3, 250, 0, 0};
            Write(MorvaTest::PlaneTerrainFolder(flat));
            ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(),
                                                   {Library::CIso(kReliefGrid.code.c_str()), Library::CIso("che")}));
            // Two rings of cells about the map: the inner one gets heights blended from the map's edges, the
            // outer none.
            const LONGRECT around(flat.left - 2 * kReliefCell, flat.Top() + 2 * kReliefCell,
                                  flat.Right() + 2 * kReliefCell, flat.bottom - 2 * kReliefCell);
            // The middle cell is flat to its borders; the map's edge cells slope down to the heights blended beyond it.
            const LONGPOSITION middle(flat.left + kReliefCell, flat.Top() - kReliefCell);
            for (const C3DTypes::EPixelFormat format : {C3DTypes::PfRGBA8888, C3DTypes::PfRGB565})
            {
                SCOPED_TRACE(format);
                C3DMapNormalmap::ms_eNormalmapFormat = format;
                m_texture.made = false;
                m_relief = std::make_unique<C3DMapNormalmap>(*m_heightmap, m_manager->m_signals, m_texture);
                std::vector<RecordedTexture::Written> uploads = Update(around);
                SyncLoads();
                const std::vector<RecordedTexture::Written> filled = Update(around);
                uploads.insert(uploads.end(), filled.begin(), filled.end());
                const LONGRECT window = m_relief->GetWindow();
                // Searches from the newest upload back: a cell may get the placeholder first and
                // its normal map later, and the last write is what the texture holds. Both updates
                // show the same area, so one window serves to turn corners into texels for all
                // uploads.
                const auto at = [&](const LONGPOSITION& northWest)
                {
                    return std::find_if(uploads.rbegin(), uploads.rend(),
                                        [&](const RecordedTexture::Written& upload) {
                                            return upload.x == (northWest.lX - window.lLeft) / 240 &&
                                                   upload.y == (window.lTop - northWest.lY) / 240;
                                        });
                };
                const auto corner = at(LONGPOSITION(around.lLeft, around.lTop));
                ASSERT_NE(corner, uploads.rend()) << "two cells off the map: the placeholder";
                const auto cell = at(middle);
                ASSERT_NE(cell, uploads.rend());
                // Without this check the comparison of pixels could pass on two placeholders.
                EXPECT_EQ(StateAt(middle.lX, middle.lY), C3DMapNormalmap::CsFinal) << "its normal map written";
                EXPECT_EQ(cell->format, format);
                EXPECT_EQ(corner->format, format);
                EXPECT_EQ(cell->pixels, corner->pixels);
            }
        });
}

// Maps loaded or released clear every cell: they are written again from the nearest outwards.
TEST_F(NormalmapTest, MapsLoadedOrReleasedInvalidateTheCells)
{
    OnEngine(
        [&]
        {
            // Reaching CsFinal takes two updates: the first asks for the heights, SyncLoads hands
            // them over and the second writes the normals.
            Update(kReliefArea);
            SyncLoads();
            Update(kReliefArea);
            ASSERT_EQ(StateAt(kReliefGrid.left, kReliefGrid.Top()), C3DMapNormalmap::CsFinal);

            // A single cell far outside the area shown. All 49 cells are written again all the
            // same, so clearing does not depend on where the new map lies.
            const MorvaTest::PlaneTerrain other{"che", 16, 60 * kReliefCell, 1200 * kReliefCell, 1, 1};
            Write(MorvaTest::PlaneTerrainFolder(other));
            ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(),
                                                   {Library::CIso(kReliefGrid.code.c_str()), Library::CIso("che")}));
            EXPECT_EQ(Update(kReliefArea).size(), 49u);
            EXPECT_EQ(StateAt(kReliefGrid.left, kReliefGrid.Top()), C3DMapNormalmap::CsWaiting);
            SyncLoads();
            Update(kReliefArea);
            ASSERT_EQ(StateAt(kReliefGrid.left, kReliefGrid.Top()), C3DMapNormalmap::CsFinal);

            // The test sends the signal itself, so the signal alone has to clear the cells.
            m_manager->m_signals.MapsDidRelease({{Library::CIso("che"), false}});
            EXPECT_EQ(Update(kReliefArea).size(), 49u);
        });
}

// Panning within the window's margin keeps it and its cells: only the new column is written. A window reaching the
// 180th meridian is flat everywhere, written once; the globe's far levels and areas too large switch relief off.
TEST_F(NormalmapTest, TheWindowMovesOnlyWhenTheAreaLeavesIt)
{
    OnEngine(
        [&]
        {
            Update(kReliefArea);
            const LONGRECT window = m_relief->GetWindow();
            LONGRECT east = kReliefArea;
            // The area moves by exactly one cell: 42 of its 49 cells are already written, and the
            // seven new ones start at the old east edge.
            east.Offset(kReliefCell, 0);
            const std::vector<RecordedTexture::Written> column = Update(east);
            EXPECT_EQ(m_relief->GetWindow(), window);
            ASSERT_EQ(column.size(), 7u);
            for (const RecordedTexture::Written& upload : column)
                EXPECT_EQ(upload.x, (kReliefArea.lRight - window.lLeft) / 240);

            LONGRECT far = kReliefArea;
            // The window is 61440 units wide and the area 26880, which leaves 34560 to spare. A
            // shift of 40000 therefore leaves the window wherever the area lay in it.
            far.Offset(40000, 0);
            Update(far);
            EXPECT_NE(m_relief->GetWindow(), window);
            EXPECT_TRUE(m_relief->GetWindow().IncludesAllOf(far));

            // The area ends 1000 units short of the meridian, less than the margin of one cell, so
            // its window has to cross it. All 16 by 16 = 256 cells are written, not just those in
            // view, and are final at once without waiting for heights.
            const LONGRECT meridian(17990000, 10000, 17999000, 0);
            EXPECT_EQ(Update(meridian).size(), 256u);
            EXPECT_FALSE(C3DMapNormalmap::IsValidRect(m_relief->GetWindow()));
            EXPECT_EQ(m_relief->GetCellState(0, 0), C3DMapNormalmap::CsFinal);
            EXPECT_EQ(m_relief->GetCellState(15, 15), C3DMapNormalmap::CsFinal);
            EXPECT_TRUE(Update(meridian).empty());
            EXPECT_TRUE(m_relief->IsActive());

            // Switching off does not last: the same area at lod 0 brings the relief back.
            Update(kReliefArea, 3);
            EXPECT_FALSE(m_relief->IsActive());
            Update(kReliefArea);
            EXPECT_TRUE(m_relief->IsActive());
            // 200000 units a side exceed the texture's 61440 at level 0 and 122880 at level 1.
            // With no level that fits, GetLevel gives -1.
            Update(LONGRECT(0, 200000, 200000, 0));
            EXPECT_FALSE(m_relief->IsActive()) << "too large for a level of the map";
            EXPECT_EQ(m_relief->GetLevel(), -1);
            // The east edge lies west of the west edge, and an area of negative width gets no
            // relief.
            Update(LONGRECT(0, 10, -10, 0));
            EXPECT_FALSE(m_relief->IsActive());
        });
}
}  // namespace
