#include "Renderer/Source/3D/Gui/CSkinEditorGuiObject.h"

#include "Renderer/Skin/Editor/EditorImGui.h"
#include "Renderer/Skin/SkinFixture.h"
#include "Renderer/Skin/SkinProbes.h"

#include "Renderer/Source/Skin/Editor/CSkinResEditor.h"

#include "PAL/System/Sigslot.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Renderer::CSkinEditorGuiObject;
using Root::CString;

// Turns the probe's colour to opaque red on every edit.
class CRedColour : public Library::SkinResEditor::IResEditor
{
public:
    bool Edit(const Library::ResPtr<Library::CResource>& resource) override
    {
        dynamic_cast<RendererTest::CSkinProbe*>(resource.Get())->m_color = 0xFF0000FFu;
        return true;
    }
};

// The test skins with "night" active over "default", a Dear ImGui context, and the window drawn a frame at a
// time.
class SkinEditorGuiObjectTest : public RendererTest::SkinFixture,
                                public sigslot::has_slots<sigslot::multi_threaded_local>
{
protected:
    SkinEditorGuiObjectTest()
    {
        EXPECT_TRUE(Activate(Names({"night"})));
        m_skins.m_sigResourceChanged.connect(this, &SkinEditorGuiObjectTest::Changed);
    }

    void Frame(CSkinEditorGuiObject& window)
    {
        ImGui::NewFrame();
        window.Draw();
        ImGui::Render();
    }

    // Opens the groups and the resource header under them in the window's resource list, as clicks would.
    static void Open(const std::vector<const char*>& groups, const char* header)
    {
        for (ImGuiWindow* window : GImGui->Windows)
        {
            if (std::string(window->Name).rfind("Skin Editor/Resources", 0) != 0)
                continue;
            ImGuiID seed = window->ID;
            for (const char* group : groups)
            {
                seed = ImHashStr(group, 0, seed);
                window->StateStorage.SetInt(seed, 1);
            }
            window->StateStorage.SetInt(ImHashStr(header, 0, seed), 1);
        }
    }

    static std::vector<std::string> Paths(const CSkinEditorGuiObject::Node& node)
    {
        std::vector<std::string> paths;
        if (node.IsResource())
            paths.push_back(std::string(node.GetPath().GetBuffer()) + " " + node.m_strSkin.GetBuffer());
        for (const auto& child : node.m_vecChildren)
            for (std::string& path : Paths(*child))
                paths.push_back(std::move(path));
        return paths;
    }

    std::string SkinFile(const char* name) const
    {
        std::ifstream in(m_roots.Writable(std::string("res/skin/") + name));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void Changed(const CString& id) { m_vecChanged.push_back(id.GetBuffer()); }

    RendererTest::CEditorImGui m_imgui;
    std::unique_ptr<Library::SkinResEditor::CSkinResEditor> m_editor =
        Library::SkinResEditor::CreateSkinEditorManager(m_skins);
    std::vector<std::string> m_vecChanged;
};

// Edit mode lists every key once, from the skin that resolves it; Create/Delete lists the chosen set's keys alone,
// and nothing while no set is chosen or the index is out of range.
TEST_F(SkinEditorGuiObjectTest, TheTreesOfBothModes)
{
    CSkinEditorGuiObject window(*m_editor);
    const std::vector<std::string> effective = Paths(window.GetRoot());
    EXPECT_NE(std::find(effective.begin(), effective.end(), "colors/road night"), effective.end());
    EXPECT_NE(std::find(effective.begin(), effective.end(), "colors/water default"), effective.end());
    EXPECT_NE(std::find(effective.begin(), effective.end(), "night/only night"), effective.end());
    EXPECT_EQ(std::count_if(effective.begin(), effective.end(),
                            [](const std::string& path) { return path.rfind("colors/road ", 0) == 0; }),
              1);

    window.ChangeOperationalMode(CSkinEditorGuiObject::OmCreateDelete);
    EXPECT_TRUE(Paths(window.GetRoot()).empty());
    const std::vector<CSkinEditorGuiObject::SkinSetSelection>& sets = window.GetSkinSets();
    const auto night = std::find_if(sets.begin(), sets.end(), [](const auto& set) { return set.m_strName == "night"; });
    ASSERT_NE(night, sets.end());
    window.SelectSkin(static_cast<int>(night - sets.begin()));
    window.BuildSelectedTreeModel();
    EXPECT_EQ(Paths(window.GetRoot()), (std::vector<std::string>{"colors/road night", "night/only night"}));
    window.SelectSkin(static_cast<int>(sets.size()));
    EXPECT_TRUE(window.GetSelectedSkinSet().IsEmpty());
    Frame(window);
}

// An opened resource is edited by its editor through the window, the change is announced under its key, and the
// editor's save (the window's "File/Save") writes the new colour into the chosen skin's file.
TEST_F(SkinEditorGuiObjectTest, AColourEditedInTheWindowIsSavedIntoItsSkin)
{
    ASSERT_TRUE(m_editor->RegisterResourceEditor(&RendererTest::CSkinProbe::m_ClassInfo,
                                                 [](const Library::ResPtr<Library::CResource>&)
                                                 { return std::make_unique<CRedColour>(); }));
    CSkinEditorGuiObject window(*m_editor);
    const auto& sets = window.GetSkinSets();
    const auto chosen = std::find_if(sets.begin(), sets.end(), [](const auto& set) { return set.m_strName == "default"; });
    ASSERT_NE(chosen, sets.end());
    window.SelectSkin(static_cast<int>(chosen - sets.begin()));
    Frame(window);
    EXPECT_FALSE(m_editor->IsDirty());
    Open({"map", "roads"}, "probe (RendererTest::CSkinProbe) skin:default");
    Frame(window);
    EXPECT_EQ(m_vecChanged, std::vector<std::string>{"map/roads/probe"});
    EXPECT_TRUE(m_editor->IsDirty());
    const Library::ResPtr<RendererTest::CSkinProbe> probe(m_skins.Get(CString("map/roads/probe")));
    ASSERT_NE(probe.Get(), nullptr);
    EXPECT_EQ(probe->m_color, 0xFF0000FFu);
    ASSERT_TRUE(m_editor->Save());
    const std::string saved = SkinFile("default.xml");
    EXPECT_NE(saved.find("<color value=\"0xff0000ff\"/>"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("0x11223344"), std::string::npos);
}
}  // namespace
