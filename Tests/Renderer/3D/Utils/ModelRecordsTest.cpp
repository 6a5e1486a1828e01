/*
 * Decodes models in the 3dm record format and checks either the decoded arrays or the words of the
 * refusal. LandmarkModel builds the bytes record by record, Model3dm::Read turns them into a
 * TModel, and its optional string is empty on success and holds the reason otherwise. Models that
 * should be read go through Accepted; the broken ones are rows of a table run by one parameterised
 * test. Records act in sequence: a colour, for example, applies to the vertex blocks after it.
 */
#include "Renderer/Source/3D/Utils/ModelRecords.h"

#include "MapWriter/Landmarks/LandmarkModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using Library::Point2;
using Library::Point3;
using MapWriter::Bytes;
using MapWriter::LandmarkModel;
using MapWriter::ModelVertex;
namespace Model3dm = Renderer::Model3dm;

std::optional<std::string> Read(const Bytes& bytes, Model3dm::TModel& model, Model3dm::TOptions options = {})
{
    return Model3dm::Read(bytes.data(), bytes.size(), options, model);
}

// Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
// The reason is streamed in the failure branch alone, so the optional is not dereferenced when it
// is empty.
Model3dm::TModel Accepted(const Bytes& bytes, Model3dm::TOptions options = {})
{
    Model3dm::TModel model;
    const std::optional<std::string> refused = Read(bytes, model, options);
    EXPECT_FALSE(refused) << *refused;
    return model;
}

TEST(Model3dm, ScaledVerticesWithTheCurrentColourAndSequentialIndices)
{
    // Scale 1/100, a colour with a half-transparent top byte, three 8-bit textured vertices and an L record.
    const Bytes bytes = LandmarkModel()
                            .Scale(100.0f)
                            .Colour(0x80102030u)
                            .Vertices('V', {{100, 200, 300, 255, 0}, {-100, 0, 50, 0, 51}, {0, 100, 65535, 1, 2}})
                            .Sequential()
                            .End();
    const Model3dm::TModel model = Accepted(bytes);
    ASSERT_EQ(model.m_vecPositions.size(), 3u);
    // Coordinates are divided by the scale: 100 / 100 = 1 and 200 / 100 = 2. The height of 300
    // hundredths gives 3.
    EXPECT_EQ(model.m_vecPositions[0], Point3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(model.m_vecPositions[1], Point3(-1.0f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(model.m_vecPositions[2].z, 655.35f);  // unsigned heights in hundredths, not scaled
    // Eight-bit texture coordinates are divided by 255, so 255 gives 1 and 51 gives 0.2.
    EXPECT_EQ(model.m_vecTexCoords, (std::vector<Point2>{Point2(1, 0), Point2(0, 0.2f), Point2(1 / 255.0f, 2 / 255.0f)}));
    // The top byte of the colour record is replaced by 0xFF, and every vertex gets its own copy of
    // the colour.
    EXPECT_EQ(model.m_vecColors, (std::vector<uint32_t>{0xFF102030u, 0xFF102030u, 0xFF102030u}));
    EXPECT_EQ(model.m_vecIndices, (std::vector<uint16_t>{0, 1, 2}));
}

TEST(Model3dm, IndicesCountFromTheirBlock)
{
    const std::vector<ModelVertex> four(4);
    const std::vector<ModelVertex> three(3);
    const Bytes bytes =
        LandmarkModel().Vertices('v', four).Indices8({0, 1, 2}).Vertices('v', three).Indices8({0, 1, 2}).End();
    // The second block starts at vertex 4, so its local 0, 1, 2 become 4, 5, 6.
    EXPECT_EQ(Accepted(bytes).m_vecIndices, (std::vector<uint16_t>{0, 1, 2, 4, 5, 6}));

    // Appended to an object of 10 vertices, the bases start there.
    Model3dm::TOptions options;
    options.m_nBaseVertices = 10;
    EXPECT_EQ(Accepted(LandmarkModel().Vertices('v', three).Indices16({2, 1, 0}).End(), options).m_vecIndices,
              (std::vector<uint16_t>{12, 11, 10}));
}

TEST(Model3dm, OriginEitherMovesTheVerticesOrIsReported)
{
    const Bytes bytes = LandmarkModel().Hover(742800, 4373960).Vertices('v', {{1, 2, 0, 0, 0}}).End();
    // A float holds whole numbers exactly up to 16777216, so 4373960 + 2 can be compared without a
    // tolerance. Finer detail would be lost at this size, which is what reporting the origin
    // avoids.
    EXPECT_EQ(Accepted(bytes).m_vecPositions[0], Point3(742801.0f, 4373962.0f, 0.0f));
    Model3dm::TOptions options;
    options.m_bReportOrigin = true;
    const Model3dm::TModel reported = Accepted(bytes, options);
    EXPECT_EQ(reported.m_vecPositions[0], Point3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(reported.m_Origin, Library::LONGPOSITION(742800, 4373960));
    // Without a hover record the reported origin is zero.
    EXPECT_EQ(Accepted(LandmarkModel().Vertices('v', {{1, 2, 0, 0, 0}}).End(), options).m_Origin,
              Library::LONGPOSITION(0, 0));
}

TEST(Model3dm, SignedHeightsAndSwappedAxes)
{
    // Bit 7 of the third flag byte: heights are signed and scaled like x and y.
    const Bytes bytes = LandmarkModel().Flags(0x800000u).Scale(0.5f).Vertices('v', {{1, 2, 65535, 0, 0}}).End();
    // The scale divides, so 0.5 doubles: 1 becomes 2 and 2 becomes 4. The bits of 65535 read as a
    // signed 16-bit number are -1, which gives -2.
    EXPECT_EQ(Accepted(bytes).m_vecPositions[0], Point3(2.0f, 4.0f, -2.0f));
    Model3dm::TOptions options;
    options.m_bSwapYZ = true;
    const Bytes plain = LandmarkModel().Flags(0x800000u).Vertices('v', {{1, 2, 3, 0, 0}}).End();
    // Swapping maps (x, y, z) to (x, z, -y). With the signed flag and no scale record the height 3
    // stays 3 and is not taken as hundredths.
    EXPECT_EQ(Accepted(plain, options).m_vecPositions[0], Point3(1.0f, 3.0f, -2.0f));
}

TEST(Model3dm, ShadesDarkenTowardsBlack)
{
    // A w block carries one shade for each vertex, passed here as the second list.
    const Bytes bytes = LandmarkModel().Colour(0x00C08040u).Vertices('w', {{}, {}}, {0, 255}).End();
    const Model3dm::TModel model = Accepted(bytes);
    ASSERT_EQ(model.m_vecColors.size(), 2u);
    // A shade of 0 keeps almost all of the colour, 255 about half; alpha 0xFE both.
    EXPECT_EQ(model.m_vecColors[0], 0xFEBF7F3Fu);
    // Half of 0xC0, 0x80 and 0x40 is 0x60, 0x40 and 0x20.
    EXPECT_EQ(model.m_vecColors[1], 0xFE604020u);
    EXPECT_TRUE(model.m_vecTexCoords.empty());
    // Without a colour the base is opaque white.
    EXPECT_EQ(Accepted(LandmarkModel().Vertices('w', {{}}, {255}).End()).m_vecColors[0], 0xFE7F7F7Fu);
}

TEST(Model3dm, UnsetColourAndSixteenBitTextureCoordinates)
{
    // 0xFFFFFFFF counts as no colour: U, V and v blocks make no colours then.
    const Bytes bytes = LandmarkModel()
                            .Colour(0xFFFFFFFFu)
                            .Vertices('U', {{0, 0, 0, 512, 128}})
                            .Vertices('v', {{}})
                            .Vertices('V', {{0, 0, 0, 0, 0}})
                            .End();
    const Model3dm::TModel model = Accepted(bytes);
    EXPECT_TRUE(model.m_vecColors.empty());
    // The texture coordinates reach the last textured vertex; the untextured one between has zeros.
    EXPECT_EQ(model.m_vecTexCoords, (std::vector<Point2>{Point2(2.0f, 0.5f), Point2(0, 0), Point2(0, 0)}));
}

TEST(Model3dm, NameAndSkippedRecords)
{
    // Skipping needs the exact length of each record. One byte too few after the B would make a
    // zero the next tag, which is refused, and the vertices and the second name would never be
    // reached.
    const Bytes skipped{'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'T', 's', 7, 7};
    const Bytes bytes =
        LandmarkModel().Name(std::string(200, 'x')).Raw(skipped).Vertices('v', {{}}).Name("casino").End();
    const Model3dm::TModel model = Accepted(bytes);
    EXPECT_TRUE(model.m_bNamed);
    // The later of two names wins.
    EXPECT_EQ(model.m_strName, Root::CString("casino"));
    // A name fills at most 127 of its 128 bytes.
    EXPECT_EQ(Accepted(LandmarkModel().Name(std::string(200, 'x')).Vertices('v', {{}}).End()).m_strName.GetLength(),
              127u);
}

// Every refusal with the words of its reason; nothing of a refused model is kept.
struct RefusalCase
{
    // Also used as the name of the test, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    Bytes bytes;
    // A part of the message is enough, since the check searches for it.
    const char* reason;
};

class Model3dmRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(Model3dmRefusal, NamesTheFault)
{
    Model3dm::TModel model;
    const std::optional<std::string> refused = Read(GetParam().bytes, model);
    // Stops here if the model was accepted, because the next line dereferences the reason.
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find(GetParam().reason), std::string::npos) << *refused;
}

// Takes the bytes by value, so that shortening them leaves the shared kTriangle intact.
Bytes Cut(Bytes bytes, size_t keep)
{
    bytes.resize(keep);
    return bytes;
}

// Overwrites the four bytes at the given offset, making a block claim a count that its data does
// not match.
Bytes WithCount(Bytes bytes, size_t at, uint32_t count)
{
    MapWriter::PutLittleEndian<uint32_t>(bytes, at, count);
    return bytes;
}

// The header takes bytes 0 to 3, the tag of the vertex block is at 4 and its count at 5 to 8. The
// end record is the last byte, so cutting one byte removes it.
const Bytes kTriangle = LandmarkModel().Vertices('v', std::vector<ModelVertex>(3)).Sequential().End();

// The two huge counts do not fit 32 bits once multiplied by the size of an element, so the
// comparison with the bytes left must not wrap. Offset 16 is the index count: 9 bytes up to the
// first vertex, 6 for that vertex and 1 for the tag. Keeping 12 bytes leaves 3 for three vertices.
// In the last case each block would fit 16-bit indices alone, and it is the sum of 40000 and 30000
// that is refused.
INSTANTIATE_TEST_SUITE_P(
    Model3dm, Model3dmRefusal,
    testing::Values(
        RefusalCase{"empty", {}, "shorter than its header"},
        RefusalCase{"header_only", Cut(kTriangle, 4), "no end record"},
        RefusalCase{"no_end_record", Cut(kTriangle, kTriangle.size() - 1), "no end record"},
        RefusalCase{"unknown_tag", LandmarkModel().Raw({'X'}).End(), "unknown tag 0x58 at byte 4"},
        RefusalCase{"tag_zero_of_a_failed_read", Bytes(16, 0), "unknown tag 0x00"},
        RefusalCase{"empty_vertex_block", LandmarkModel().Vertices('v', {}).End(), "has no vertices"},
        RefusalCase{"vertex_count_beyond_the_bytes", WithCount(kTriangle, 5, 0x40000000u), "more than the bytes left"},
        RefusalCase{"vertices_cut", Cut(kTriangle, 12), "more than the bytes left"},
        RefusalCase{"index_count_beyond_the_bytes",
                    WithCount(LandmarkModel().Vertices('v', {{}}).Indices16({0}).End(), 16, 0xFFFFFFFFu),
                    "more than the bytes left"},
        RefusalCase{"indices_before_vertices", LandmarkModel().Indices8({0}).Vertices('v', {{}}).End(),
                    "before any vertex block"},
        RefusalCase{"sequence_before_vertices", LandmarkModel().Sequential().Vertices('v', {{}}).End(),
                    "before any vertex block"},
        RefusalCase{"index_beyond_the_vertices", LandmarkModel().Vertices('v', std::vector<ModelVertex>(3)).Indices8({3}).End(),
                    "index 3 beyond the 3 vertices"},
        RefusalCase{"no_vertices", LandmarkModel().Colour(1).End(), "no vertices"},
        RefusalCase{"zero_scale", LandmarkModel().Scale(0.0f).Vertices('v', {{}}).End(), "no finite scale"},
        RefusalCase{"name_cut", Cut(LandmarkModel().Name("a").End(), 40), "runs past the end"},
        RefusalCase{"colour_cut", LandmarkModel().Raw({'C', 1, 2}).End(), "runs past the end"},
        RefusalCase{"too_many_vertices",
                    LandmarkModel().Vertices('v', std::vector<ModelVertex>(40000)).Vertices('v', std::vector<ModelVertex>(30000)).End(),
                    "70000 vertices, more than 16-bit indices reach"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });
}  // namespace
