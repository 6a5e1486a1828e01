/*
 * Loads small landmark models, built in memory or written to a file, into a CGeometryObject and
 * reads the result back from its vertex buffer. A load decodes the bytes, adds them to the streams
 * of the object and uploads them, so the tests run on a GL fixture. Several loads into one object
 * accumulate, which is why the tests look at index offsets and at what a failed load leaves
 * behind.
 */
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Utils/CModelLoader.h"

#include "MapWriter/Landmarks/LandmarkModel.h"
#include "Support/GL/GLContext.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Root/Source/FileSystem/Filesystem.h"

#include <gtest/gtest.h>

namespace
{
using Library::Point3;
using MapWriter::Bytes;
using MapWriter::LandmarkModel;
using MapWriter::ModelVertex;
using Renderer::CGeometryObject;
using Renderer::CModelLoader;

class GLModelLoader : public MorvaTest::GLRendererTest
{
protected:
    // When an origin is passed, the hover position of the model is returned through it and the
    // vertices stay relative to that position.
    static bool Load(CGeometryObject& object, const Bytes& bytes, Library::LONGPOSITION* origin = nullptr)
    {
        return CModelLoader::Load(&object, bytes.data(), static_cast<unsigned int>(bytes.size()), false, origin);
    }
};

TEST_F(GLModelLoader, FillsTheStreamsUploadsThemAndPlacesTheObject)
{
    // The model has a colour and textured vertices, so that position, colour, texture coordinate
    // and index streams all come into being. The height of 500 is in hundredths.
    const Bytes model = LandmarkModel()
                            .Name("kiosk")
                            .Hover(742800, 4373960)
                            .Colour(0xFF0000FFu)
                            .Vertices('V', {{0, 0, 0, 0, 0}, {10, 0, 0, 255, 0}, {0, 10, 500, 0, 255}})
                            .Sequential()
                            .End();
    CGeometryObject object;
    Library::LONGPOSITION origin;
    ASSERT_TRUE(Load(object, model, &origin));
    EXPECT_EQ(origin, Library::LONGPOSITION(742800, 4373960));
    EXPECT_EQ(object.GetObjectName(), Root::CString("kiosk"));
    EXPECT_EQ(object.GetDepthGroup(), CGeometryObject::DgFarBackground);
    EXPECT_EQ(object.GetTransformationType(), Renderer::CObject3D::TtCameraAndObject);
    EXPECT_EQ(object.GetVisibilityTest(), CGeometryObject::VtBBox);

    Renderer::CVertexBuffer* buffer = object.GetVertexBufferPointer();
    ASSERT_NE(buffer, nullptr);
    const auto* positions = buffer->GetVerticesStream();
    ASSERT_NE(positions, nullptr);
    EXPECT_TRUE(positions->IsUploaded());
    // 500 hundredths become 5.0 while y stays 10. The hover position is absent from the vertex
    // because the caller asked for the origin.
    EXPECT_EQ(positions->GetData()[2], Point3(0.0f, 10.0f, 5.0f));
    const Renderer::CVertexBufferRenderData* data = buffer->GetRenderData();
    ASSERT_NE(data->m_pIndices, nullptr);
    // The sequential record names no indices itself; it yields one for each vertex, here 0, 1, 2.
    EXPECT_EQ(data->m_pIndices->m_nCount, 3);
    EXPECT_EQ(data->m_pColors->m_nCount, 3);
    EXPECT_EQ(data->m_pTexCoords->m_nCount, 3);
    EXPECT_TRUE(object.m_BBox.m_bHasPoints);
    // The maximum is taken per axis: x comes from the second vertex, y and z from the third.
    EXPECT_EQ(object.m_BBox.m_ptMax, Point3(10.0f, 10.0f, 5.0f));
}

TEST_F(GLModelLoader, ASecondModelFollowsTheFirstAndEmptyStreamsGo)
{
    CGeometryObject object;
    ASSERT_TRUE(Load(object, LandmarkModel().Vertices('v', std::vector<ModelVertex>(4)).Sequential().End()));
    const Renderer::CVertexBufferRenderData* data = object.GetVertexBufferPointer()->GetRenderData();
    EXPECT_EQ(data->m_pTexCoords, nullptr);  // a model without texture coordinates or colours keeps no such stream
    EXPECT_EQ(data->m_pColors, nullptr);
    ASSERT_TRUE(Load(object, LandmarkModel().Vertices('v', std::vector<ModelVertex>(3)).Indices8({0, 1, 2}).End()));
    // The second model is appended, 4 + 3 = 7 vertices.
    EXPECT_EQ(object.GetVertexBufferPointer()->GetVerticesStream()->GetElementCount(), 7u);
    const auto* indices = object.GetVertexBufferPointer()->GetIndicesStreamSafe(false, false, 0);
    // The first four indices come from the sequential record. The 0, 1, 2 of the second model move
    // up by the 4 vertices already there, otherwise they would draw the first model again.
    EXPECT_EQ(indices->GetData(), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(GLModelLoader, ARefusedModelLeavesTheObjectAsItWas)
{
    CGeometryObject object;
    ASSERT_TRUE(Load(object, LandmarkModel().Vertices('v', std::vector<ModelVertex>(3)).Sequential().End()));
    // The capture has to exist before the load that fails, or its log line would be missed.
    CLogCapture log;
    // Its vertices are fine; its index is not: nothing of it may reach the streams.
    EXPECT_FALSE(Load(object, LandmarkModel().Vertices('v', std::vector<ModelVertex>(2)).Indices8({2}).End()));
    EXPECT_EQ(object.GetVertexBufferPointer()->GetVerticesStream()->GetElementCount(), 3u);
    // The message counts within the whole object: index 2 plus the 3 vertices present is 5, and 3
    // + 2 = 5 vertices allow at most index 4.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E 3dm model refused: index 5 beyond the 5 vertices"}));

    CGeometryObject untouched;
    // Two bytes do not even fill the header. An object that never had a model must not be given a
    // vertex buffer by the attempt.
    EXPECT_FALSE(Load(untouched, Bytes{1, 2}));
    EXPECT_EQ(untouched.GetVertexBufferPointer(), nullptr);
}

TEST_F(GLModelLoader, ReadsFiles)
{
    MorvaTest::ScopedMorvaRoots roots;
    ASSERT_TRUE(Library::Filesystem::FileInitialize("res", "app"));
    const Bytes model = LandmarkModel().Vertices('v', std::vector<ModelVertex>(3)).Sequential().End();
    // The file is stored below bundle/ but loaded by a path without that folder, so the lookup
    // goes through the roots set up above.
    roots.Folder().WriteFile("bundle/models/kiosk.3dm", std::string(model.begin(), model.end()));
    roots.Folder().WriteFile("bundle/models/empty.3dm", "");
    CGeometryObject object;
    EXPECT_TRUE(CModelLoader::LoadFromFile(&object, Root::CFilePath("models/kiosk.3dm"), false));
    EXPECT_FALSE(CModelLoader::LoadFromFile(&object, Root::CFilePath("models/missing.3dm"), false));
    EXPECT_FALSE(CModelLoader::LoadFromFile(&object, Root::CFilePath("models/empty.3dm"), false));
    Library::Filesystem::FileInitialize("", "");
}
}  // namespace
