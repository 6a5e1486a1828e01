#pragma once

#include "Renderer/Source/Skin/Editor/CMemberDataEditorManager.h"
#include "Renderer/Source/Skin/Editor/SkinResEditorInterfaces.h"

#include "Root/Source/Base/CBaseObject.h"

#include <map>
#include <memory>
#include <set>

namespace Library::SkinResEditor
{
// Edits skin objects while the map runs and writes them back into their skin files: the skin editor window asks it
// each frame to draw the panel of every key it shows; the change is saved into the skin named with the key.
//
//   auto editor = Library::SkinResEditor::CreateSkinEditorManager(skins);
//   if (editor->Edit(key, skinName)) skins.m_sigResourceChanged.emit(key);   // each frame, per key shown
//   editor->ReleaseUnusedEditors();
//   if (editor->IsDirty() && ImGui::MenuItem("Save")) editor->Save();
//
// Engine thread only, where the developer GUI is drawn.
class CSkinResEditor : public ISkinResEditorManager, public Root::CBaseObject
{
public:
    explicit CSkinResEditor(CSkinManager& skins);

    // Draws the key's panel (nothing for a key no active skin has); true when the object changed, which is
    // recorded as an edit of the skin.
    bool Edit(const Root::CString& key, const Root::CString& skinName);
    // Destroys the editors not asked for since the last call.
    void ReleaseUnusedEditors();
    bool IsDirty() const { return !m_mapDirtyKeys.empty(); }
    // Stores every edited object into its skin's document and writes the skin's file. A skin whose file cannot be
    // written keeps its edits, with an error line; false then. Edits of skins that are gone are dropped.
    bool Save();
    bool HasEditor(const Root::CString& key) const { return m_mapEditors.count(key) != 0; }

    bool RegisterResourceEditor(const Root::CClassInfo* info, ResourceEditorCreator creator) override;
    IMemberDataEditorManager& GetMemberDataEditorManager() override { return m_MemberDataEditorManager; }
    CSkinManager& GetSkinManager() override { return *m_pSkinManager; }

private:
    struct EditorRecord
    {
        std::unique_ptr<IResEditor> m_pEditor;
        bool m_bUsed = false;
    };

    std::unique_ptr<IResEditor> CreateEditor(const ResPtr<CResource>& resource);

    CSkinManager* m_pSkinManager;
    std::map<const Root::CClassInfo*, ResourceEditorCreator> m_mapResourceEditorCreators;
    std::map<Root::CString, EditorRecord> m_mapEditors;
    std::map<Root::CString, std::set<Root::CString>> m_mapDirtyKeys;
    CMemberDataEditorManager m_MemberDataEditorManager;
};

std::unique_ptr<CSkinResEditor> CreateSkinEditorManager(CSkinManager& skins);
}  // namespace Library::SkinResEditor
