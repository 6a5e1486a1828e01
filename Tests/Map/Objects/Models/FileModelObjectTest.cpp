// The skin's 3D models: the reader chosen by the file's extension in any case, the settings every mark shares,
// "3dm" marks appended and OBJ marks replacing, and the files refused.
#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"
#include "Map/Source/Map/Objects/Models/C3DMapFileModelObject.h"

#include "Library/Source/App/CStorageFolders.h"

#include "MapWriter/Landmarks/LandmarkModel.h"

#include "Support/MapView/MapSkinFixture.h"
#include "Support/ObjModels/ObjModelWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class FileModelObjectTest : public MorvaTest::MapSkinFixture
{
protected:
    // Writes the model files before any test body runs, since loading a skin object with a
    // filename reads its file at once. Each file exists under both spellings, so a test of the
    // extension's case doesn't depend on the file system ignoring case.
    FileModelObjectTest()
    {
        // Three vertices taken in sequence make one triangle, which loads as a single mark.
        const MapWriter::Bytes kiosk =
            MapWriter::LandmarkModel().Vertices('v', std::vector<MapWriter::ModelVertex>(3)).Sequential().End();
        // Upper-case extensions as some exporters write them.
        for (const char* name : {"kiosk.3dm", "kiosk.3DM"})
            m_roots.Folder().WriteFile(std::string("bundle/res/models/") + name,
                                       std::string(kiosk.begin(), kiosk.end()));
        // A fan plus a second shape named "wheel", both without a material, so the file loads as
        // two marks.
        MorvaTest::ObjModel car = MorvaTest::TriangleFan(2, "");
        car.shapes.push_back({"wheel", {{{{1}, {2}, {3}}, ""}}});
        for (const char* name : {"car.obj", "car.Obj"})
            m_roots.Folder().WriteFile(std::string("bundle/res/models/") + name, MorvaTest::WriteObj(car));
    }

    // The skin's model "map/models/model" of the given keys, beside mark settings "map/models/marks".
    Library::ResPtr<C3DMapFileModelObject> Model(const std::string& keys)
    {
        // A fresh skin for each call, which lets a test go through several sets of keys. The
        // marks' settings are present in every one but count only when the keys refer to them.
        ShipSkin(R"(<skin><map><models>
                      <object name="marks" type="C3DMapMarkSettings"><scale value="0.5"/></object>
                      <object name="model" type="C3DMapFileModelObject">)" +
                 keys + "</object></models></map></skin>");
        EXPECT_TRUE(Activate());
        return Get<C3DMapFileModelObject>("map/models/model");
    }
};

TEST_F(FileModelObjectTest, ExtensionChoosesTheReaderInAnyCase)
{
    // With the shared settings the scale at 100 is 0.5 * 100 = 50 for every mark; without them it
    // stays 1. A model with no filename still loads and simply has no marks.
    const struct
    {
        const char* keys;
        size_t marks;
        bool blinn;
        float scaleAt100;
    } cases[] = {
        {R"(<filename value="models/kiosk.3DM"/><settings value="map/models/marks"/>)", 1, false, 50.0f},
        {R"(<filename value="models/car.Obj"/><settings value="map/models/marks"/>)", 2, true, 50.0f},
        {R"(<filename value="models/car.obj"/>)", 2, true, 1.0f},
        {"", 0, false, 1.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        const Library::ResPtr<C3DMapFileModelObject> model = Model(c.keys);
        ASSERT_NE(model.Get(), nullptr);
        ASSERT_EQ(model.Get()->mObjects.size(), c.marks);
        for (const auto& mark : model.Get()->mObjects)
        {
            // The mark's type tells which reader ran: OBJ files give Blinn marks, "3dm" files do
            // not.
            EXPECT_EQ(dynamic_cast<BlinnShadingModel*>(mark.get()) != nullptr, c.blinn);
            EXPECT_FLOAT_EQ(mark->GetCurrentModelScale(100.0f), c.scaleAt100);
        }
    }
}

TEST_F(FileModelObjectTest, OtherFilesAreRefusedWithTheirPath)
{
    const char* const names[] = {"models/car.png", "models/car"};
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        // Empties the log so that the count below belongs to this name alone.
        m_log.Take();
        C3DMapFileModelObject model;
        model.mFilename = name;
        // Called by hand on a model built outside the skin, so the refusal can be seen as a return
        // value.
        EXPECT_FALSE(model.PostDeserialize());
        EXPECT_TRUE(model.mObjects.empty());
        // The message carries the path resolved against the resource folder, not the name as
        // written in the skin.
        const Root::CFilePath resolved =
            Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources, name);
        EXPECT_EQ(m_log.CountContaining(std::string("Unknown model type: ") + resolved.GetBuffer()), 1u);
    }
}

TEST_F(FileModelObjectTest, ThreeDmMarksAppendAndObjMarksReplace)
{
    C3DMapFileModelObject model;
    EXPECT_TRUE(model.Load("res/models/kiosk.3dm"));
    EXPECT_TRUE(model.Load("res/models/kiosk.3dm"));
    EXPECT_EQ(model.mObjects.size(), 2u);
    // A missing "3dm" file reports failure and leaves the marks loaded so far in place.
    EXPECT_FALSE(model.Load("res/models/missing.3dm"));
    EXPECT_EQ(model.mObjects.size(), 2u);
    EXPECT_TRUE(model.Load("res/models/car.obj"));
    // The count is 2 before and after, so only the names show that the kiosks were replaced. Each
    // name is the shape's with the material in brackets, "default" when there is none.
    ASSERT_EQ(model.mObjects.size(), 2u);
    EXPECT_EQ(model.mObjects[0]->GetObjectName(), "fan(default)");
    EXPECT_EQ(model.mObjects[1]->GetObjectName(), "wheel(default)");
    // A missing OBJ file, unlike a missing "3dm", returns true and still replaces the marks, here
    // with none. The result alone does not tell whether there is anything to draw.
    EXPECT_TRUE(model.Load("res/models/missing.obj"));
    EXPECT_TRUE(model.mObjects.empty());
}
}  // namespace
