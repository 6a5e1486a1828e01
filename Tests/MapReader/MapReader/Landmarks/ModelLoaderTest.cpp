/*
 * Builds landmark models chunk by chunk with LandmarkModel and checks what ModelLoader::LoadModel
 * makes of the bytes. Order matters in a model: a scale, flags or colour set before a vertex chunk
 * acts on it, and indices count from the latest vertex chunk that is not empty. Broken models end
 * in an exception, out_of_range when the bytes run out and corrupt_mesh when an index names no
 * vertex.
 */
#include "MapReader/Source/MapReader/Landmarks/ModelLoader.h"

#include "Library/Source/File/IStream.h"
#include "MapWriter/Landmarks/LandmarkModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapWriter::LandmarkModel;
using MapWriter::ModelVertex;
using OutOfRange = Library::IStream<unsigned char>::out_of_range;
using Indices = std::vector<uint16_t>;

ModelLoader::Model Load(const LandmarkModel& model)
{
    return ModelLoader::LoadModel(model.End());
}

const std::vector<ModelVertex> kSix(6);
const std::vector<ModelVertex> kFour(4);

TEST(ModelLoaderTest, EmptyModelOfTheLeadInAndE)
{
    // Four lead-in bytes and the closing E are enough for a model; the same length of lead-in
    // without the E throws, as the cut models below show.
    const ModelLoader::Model model = ModelLoader::LoadModel({'a', 'b', 'c', 'd', 'E'});
    EXPECT_TRUE(model.m_strName.IsEmpty());
    EXPECT_TRUE(model.m_arrVertices.empty());
    EXPECT_FALSE(model.m_posHover.IsValid());
}

TEST(ModelLoaderTest, PositionsScaleAndHeights)
{
    // The height 0xFFFF shows both readings: unsigned it is 65535 * 0.01, and with flag bit 23 it
    // is the signed value -1, which then takes the model's scale like x does.
    const ModelVertex vertex{12345, -2, 0xFFFF, 255, 0};
    const auto plain = Load(LandmarkModel().Vertices('V', {vertex}));
    EXPECT_EQ(plain.m_arrVertices.at(0).x, 12345.0f);
    EXPECT_EQ(plain.m_arrVertices.at(0).z, 0xFFFF * 0.01f);  // 655.35
    EXPECT_EQ(plain.m_arrTexCoords.at(0), Library::Point2(1.0f, 0.0f));

    const auto scaled = Load(LandmarkModel().Scale(100.0f).Flags(1u << 23).Vertices('V', {vertex}));
    EXPECT_EQ(scaled.m_arrVertices.at(0).x, 12345.0f * (1.0f / 100.0f));
    EXPECT_EQ(scaled.m_arrVertices.at(0).z, -1.0f * (1.0f / 100.0f));

    // Texture coordinates of a U chunk are fixed point with 8 fraction bits: 0x0080 is 128 / 256 =
    // 0.5. In a V chunk 255 stands for 1.0.
    const auto fixedPoint = Load(LandmarkModel().Vertices('U', {{0, 0, 0, 0x0100, 0x0080}}));
    EXPECT_EQ(fixedPoint.m_arrTexCoords.at(0), Library::Point2(1.0f, 0.5f));
}

TEST(ModelLoaderTest, ColoursOfTheCurrentColourAndShades)
{
    const auto painted = Load(LandmarkModel().Colour(0x00112233).Vertices('V', {{}}));
    EXPECT_EQ(painted.m_arrColors, (std::vector<uint32_t>{0xFF112233}));
    // A higher shade darkens: grey 0x80 becomes 0x7F at shade 0 and 0x40 at shade 255.
    const auto shaded = Load(LandmarkModel().Colour(0x00808080).Vertices('W', {{}, {}}, {0, 255}));
    EXPECT_EQ(shaded.m_arrColors, (std::vector<uint32_t>{0xFE7F7F7F, 0xFE404040}));
    EXPECT_TRUE(Load(LandmarkModel().Vertices('v', {{}})).m_arrColors.empty());
}

TEST(ModelLoaderTest, IndicesCountFromTheLatestVertexChunk)
{
    // The second chunk holds vertices 6 to 9, so the sequential run gives 6, 7, 8, 9, index 3
    // becomes 6 + 3 = 9, and 0, 1, 2 become 6, 7, 8.
    const auto model = Load(LandmarkModel()
                                .Vertices('v', kSix)
                                .Vertices('v', kFour)
                                .Sequential()
                                .Indices8({3})
                                .Vertices('v', {})  // empty: the chunk before stays in force
                                .Indices16({0, 1, 2}));
    EXPECT_EQ(model.m_arrIndices, (Indices{6, 7, 8, 9, 9, 6, 7, 8}));
}

TEST(ModelLoaderTest, NameHoverAndStrayBytes)
{
    // The later name replaces the earlier one, and the stray bytes between them do not stop the
    // reading.
    const auto model = Load(
        LandmarkModel().Name("first").Raw({0x00, 0xFF}).Name("tower").Hover(700000, 4700000).Raw({'s', 1, 2}));
    EXPECT_EQ(model.m_strName, "tower");
    EXPECT_EQ(model.m_posHover, Library::LONGPOSITION(700000, 4700000));
}

TEST(ModelLoaderTest, CutModelsFailWithOutOfRange)
{
    const MapWriter::Bytes whole = LandmarkModel().Vertices('V', kFour).Sequential().End();
    MapWriter::Bytes lyingCount = LandmarkModel().Vertices('v', kFour).End();
    // Offset 5 follows the four lead-in bytes and the chunk letter; the count written there claims
    // far more vertices than the bytes hold.
    MapWriter::PutLittleEndian<uint32_t>(lyingCount, 5, 100000000);
    const std::vector<uint8_t> cases[] = {
        {}, {1, 2, 3}, {1, 2, 3, 4}, MapWriter::Bytes(whole.begin(), whole.end() - 1),
        MapWriter::Bytes(whole.begin(), whole.begin() + 20), lyingCount};
    for (const std::vector<uint8_t>& bytes : cases)
    {
        SCOPED_TRACE(bytes.size());
        EXPECT_THROW(ModelLoader::LoadModel(bytes), OutOfRange);
    }
}

TEST(ModelLoaderTest, IndicesNamingNoVertexAreRefused)
{
    // Four vertices allow the indices 0 to 3, so 4 is the first one refused.
    const LandmarkModel cases[] = {
        LandmarkModel().Vertices('v', kFour).Indices8({4}),
        LandmarkModel().Vertices('v', kFour).Indices16({0xFFFF}),
        LandmarkModel().Indices8({0}),  // before any vertex chunk
        LandmarkModel().Sequential(),
    };
    for (const LandmarkModel& model : cases)
        EXPECT_THROW(Load(model), MapReader::corrupt_mesh);
}
}  // namespace
