/*
 * Drives the skin resource editor without a host application: a test draws into one window per
 * Dear ImGui frame, then reads back the probe object, the editor's dirty state or the written skin
 * file. The fixture activates "default" before a test body runs, and the editor works on the
 * fixture's own skin manager, so an edit made through it shows on a probe fetched from that
 * manager. Where a test needs a known change without simulated input, it registers a doubling
 * editor for the probe class before the first frame.
 */
#include "Renderer/Skin/Editor/EditorImGui.h"
#include "Renderer/Skin/SkinFixture.h"
#include "Renderer/Skin/SkinProbes.h"

#include "Renderer/Source/Skin/Editor/CSkinResEditor.h"
#include "Renderer/Source/Skin/Editor/MemberEditors.h"
#include "Renderer/Source/Skin/Editor/ResourceEditors.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/TMember.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
using Library::SkinResEditor::CSkinResEditor;
using Root::CString;
using RendererTest::CSkinProbe;

// Doubles the probe's count on every edit.
class CCountDoubler : public Library::SkinResEditor::IResEditor
{
public:
    // Returning true is how an editor reports a change, which the manager's Edit passes on and
    // IsDirty then reflects. The cast relies on this editor being registered for CSkinProbe's
    // class.
    bool Edit(const Library::ResPtr<Library::CResource>& resource) override
    {
        auto* probe = dynamic_cast<CSkinProbe*>(resource.Get());
        // The shipped count is 3, so one edit gives 6 and a second would give 12: the value tells
        // how often Edit ran.
        probe->m_nCount *= 2;
        return true;
    }
};

// A Dear ImGui context, and one frame with a window around each call of Frame.
class SkinResEditorTest : public RendererTest::SkinFixture
{
protected:
    // EXPECT rather than ASSERT, because a fatal assertion contains a return and does not compile
    // in a constructor. The members below are already built here, so the editor exists before a
    // skin is active.
    SkinResEditorTest() { EXPECT_TRUE(Activate(Names({"default"}))); }

    // Runs one complete frame. End must follow Begin whatever Begin returned, and Render closes
    // the frame so that the next NewFrame is legal. An empty draw is still a frame, one in which
    // no key is shown.
    template <class DRAW> void Frame(DRAW&& draw)
    {
        ImGui::NewFrame();
        ImGui::Begin("Skin Editor");
        draw();
        ImGui::End();
        ImGui::Render();
    }

    // Reads the file under the writable root, where Save puts its result, not the bundled copy. If
    // it cannot be opened the text is empty, and the searches for saved values fail.
    std::string SkinFile() const
    {
        std::ifstream in(m_roots.Writable("res/skin/default.xml"));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Declared before m_editor so that the context exists when the editor is created and is
    // destroyed after it.
    RendererTest::CEditorImGui m_imgui;
    std::unique_ptr<CSkinResEditor> m_editor = Library::SkinResEditor::CreateSkinEditorManager(m_skins);
};

TEST_F(SkinResEditorTest, AnEditorLivesWhileItsKeyIsShown)
{
    // An editor survives a release if its key was drawn since the previous one: drawn and kept,
    // drawn again and kept, then one empty frame and dropped.
    const CString road("colors/road");
    Frame([&] { EXPECT_FALSE(m_editor->Edit(road, CString("default"))); });
    m_editor->ReleaseUnusedEditors();
    EXPECT_TRUE(m_editor->HasEditor(road));
    Frame([&] { m_editor->Edit(road, CString("default")); });
    m_editor->ReleaseUnusedEditors();
    EXPECT_TRUE(m_editor->HasEditor(road));
    Frame([] {});
    m_editor->ReleaseUnusedEditors();
    EXPECT_FALSE(m_editor->HasEditor(road));
    // A key no active skin has gets no editor and draws nothing.
    Frame([&] { EXPECT_FALSE(m_editor->Edit(CString("colors/none"), CString("default"))); });
    EXPECT_FALSE(m_editor->IsDirty());
    // Every member of the probe, and one of each editor kind, is drawn without a change.
    Frame([&] { EXPECT_FALSE(m_editor->Edit(CString("map/roads/probe"), CString("default"))); });
}

TEST_F(SkinResEditorTest, MembersFindTheEditorOfTheirType)
{
    using namespace Library::SkinResEditor::Editors;
    Library::SkinResEditor::IMemberDataEditorManager& editors = m_editor->GetMemberDataEditorManager();
    const Library::ResPtr<CSkinProbe> probe(m_skins.Get(CString("map/roads/probe")));
    ASSERT_NE(probe.Get(), nullptr);
    // Finds a member by its registered alias and returns the editor made for it. The temporary
    // owning pointer lives to the end of the full expression, so the casts below look at a live
    // object.
    auto editorOf = [&](const char* key)
    {
        const Root::TMember* member = CSkinProbe::m_ClassInfo.GetMemberByAlias(key);
        return editors.CreateMemberDataEditor(*member, probe.Get());
    };
    EXPECT_NE(dynamic_cast<CColorRefEditor*>(editorOf("color").get()), nullptr);
    EXPECT_NE(dynamic_cast<CStringEditor*>(editorOf("label").get()), nullptr);
    EXPECT_NE(dynamic_cast<CDefaultEnumEditor*>(editorOf("kind").get()), nullptr);
    EXPECT_NE(dynamic_cast<CDefaultPodEditor*>(editorOf("offset").get()), nullptr);
    EXPECT_NE(dynamic_cast<CResPtrEditor*>(editorOf("fill").get()), nullptr);
    // "mask" and "color" are both uint32_t and get different editors, so the C++ type alone does
    // not decide; their registrations differ by the MfColor flag.
    EXPECT_NE(dynamic_cast<CStringConvertibleEditor*>(editorOf("mask").get()), nullptr);
    EXPECT_FALSE(m_editor->RegisterResourceEditor(&Library::CResource::m_ClassInfo, nullptr));
}

TEST_F(SkinResEditorTest, SavingWritesTheEditedObjectsIntoTheirSkinFile)
{
    ASSERT_TRUE(m_editor->RegisterResourceEditor(&CSkinProbe::m_ClassInfo,
                                                 [](const Library::ResPtr<Library::CResource>&)
                                                 { return std::make_unique<CCountDoubler>(); }));
    const CString key("map/roads/probe");
    Frame([&] { EXPECT_TRUE(m_editor->Edit(key, CString("default"))); });
    EXPECT_TRUE(m_editor->IsDirty());
    const Library::ResPtr<CSkinProbe> probe(m_skins.Get(key));
    EXPECT_EQ(probe->m_nCount, 6);
    // 7 + 6 = 13, against 10 after the first load: the edit has to run the object's post-load step
    // again, or the derived member would be stale.
    EXPECT_EQ(probe->m_nDerived, 13);  // recomputed after the edit
    ASSERT_TRUE(m_editor->Save());
    EXPECT_FALSE(m_editor->IsDirty());
    const std::string saved = SkinFile();
    EXPECT_NE(saved.find("<count value=\"6\"/>"), std::string::npos);
    // In memory the member is 0x44332211; the text lists the same bytes in the opposite order.
    EXPECT_NE(saved.find("<color value=\"0x11223344\"/>"), std::string::npos);  // the packed colour's text form
}

TEST_F(SkinResEditorTest, AFailedSaveKeepsTheEditsAndSaysSo)
{
    ASSERT_TRUE(m_editor->RegisterResourceEditor(&CSkinProbe::m_ClassInfo,
                                                 [](const Library::ResPtr<Library::CResource>&)
                                                 { return std::make_unique<CCountDoubler>(); }));
    Frame([&] { m_editor->Edit(CString("map/roads/probe"), CString("default")); });
    // A folder where the file should go: it cannot be written.
    std::filesystem::create_directories(m_roots.Writable("res/skin/default.xml/blocked"));
    EXPECT_FALSE(m_editor->Save());
    EXPECT_TRUE(m_editor->IsDirty());
    EXPECT_EQ(m_log.CountContaining("E Cannot save skin \"default\""), 1u);
    // The folder has a child, so it takes remove_all to clear the path. The next Save succeeds
    // without another Edit, which shows that the failed one kept its pending changes.
    std::filesystem::remove_all(m_roots.Writable("res/skin/default.xml"));
    EXPECT_TRUE(m_editor->Save());
    EXPECT_FALSE(m_editor->IsDirty());

    // Edits of a skin that is gone are dropped.
    Frame([&] { m_editor->Edit(CString("map/roads/probe"), CString("gone")); });
    EXPECT_TRUE(m_editor->Save());
    EXPECT_FALSE(m_editor->IsDirty());
}

// A reference given another key: the holder, still under its own key, now makes the object of the new key, found in
// the skins of the editor's own skin manager (no process-wide one is set).
TEST_F(SkinResEditorTest, AReferenceTakesTheLoaderOfTheKeyEntered)
{
    const Library::ResPtr<CSkinProbe> probe(m_skins.Get(CString("map/roads/probe")));
    ASSERT_NE(probe.Get(), nullptr);
    ASSERT_NE(probe->m_Fill.Get(), nullptr);
    EXPECT_EQ(probe->m_Fill->ColorRef(), 0xFF808080u);
    const Root::TMember* fill = CSkinProbe::m_ClassInfo.GetMemberByAlias("fill");
    ASSERT_NE(fill, nullptr);
    const std::unique_ptr<Library::SkinResEditor::IMemberDataEditor> editor =
        m_editor->GetMemberDataEditorManager().CreateMemberDataEditor(*fill, probe.Get());
    // The concrete type gives access to Apply, so a key can be entered without simulating text
    // input.
    const auto* references = dynamic_cast<const Library::SkinResEditor::Editors::CResPtrEditor*>(editor.get());
    ASSERT_NE(references, nullptr);
    // A key that no skin has is refused, and the reference stays usable for the next call.
    EXPECT_FALSE(references->Apply(probe->m_Fill, CString("colors/none")));
    ASSERT_TRUE(references->Apply(probe->m_Fill, CString("colors/water")));
    EXPECT_EQ(probe->m_Fill->ColorRef(), 0xFFFF0000u);
    // The reference shares its holder with the manager's "colors/road", so re-pointing it changes
    // what that key yields for other users too: water's colour instead of 0xFF808080.
    EXPECT_EQ(Library::ResPtr<Library::CColor>(m_skins.Get(CString("colors/road")))->ColorRef(), 0xFFFF0000u);
}
}  // namespace
