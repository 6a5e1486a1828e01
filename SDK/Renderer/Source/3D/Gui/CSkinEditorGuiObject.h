#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <vector>

struct ImGuiTextFilter;

namespace Root
{
class CClassInfo;
}  // namespace Root

namespace Library
{
class CSkinManager;
namespace SkinResEditor
{
class CSkinResEditor;
class ISkinResEditorManager;
}  // namespace SkinResEditor
}  // namespace Library

namespace Renderer
{
class CGui;

// "Skin Editor": the style resources of the map's skins as a tree of their keys. In Edit mode every key appears as
// the active skins resolve it, each with its editor; a change shows on the map at once (the skin manager's
// resource-changed signal) and "File/Save" writes the edits into the chosen skin set's file. Create/Delete lists the
// resources of the chosen skin set alone.
class CSkinEditorGuiObject : public CGuiObject, public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    enum OperationalMode : int32_t
    {
        OmEdit = 0,
        OmCreateDelete = 1
    };

    struct SkinSetSelection
    {
        Root::CString m_strName;
        bool m_bSelected = false;
    };

    // One segment of a key: a group when it has children or no class, else a resource.
    struct Node
    {
        Node() = default;
        Node(const Root::CString& name, Node* parent) : m_strName(name), m_pParent(parent) {}

        void Clear();
        void InsertResource(const Root::CString& id, const Root::CClassInfo* classInfo, const Root::CString& skin);
        Node& InsertUniqueChild(const Root::CString& name);
        Root::CString GetPath() const;
        bool IsResource() const { return m_vecChildren.empty() && m_pClassInfo != nullptr; }

        Root::CString m_strName;
        Node* m_pParent = nullptr;
        std::vector<std::unique_ptr<Node>> m_vecChildren;
        Root::CString m_strSkin;
        const Root::CClassInfo* m_pClassInfo = nullptr;
    };

    // The editor must be the skin resource editor (CSkinResEditor).
    static void Register(Library::SkinResEditor::ISkinResEditorManager& editor, CGui& gui);
    explicit CSkinEditorGuiObject(Library::SkinResEditor::ISkinResEditorManager& editor);
    ~CSkinEditorGuiObject() override;

    void Draw() override;
    void ChangeOperationalMode(OperationalMode mode);
    OperationalMode GetOperationalMode() const { return m_eMode; }
    // The first selected set's name; empty when none is selected.
    Root::CString GetSelectedSkinSet() const;
    // Exactly the entry at the index, or none when it is out of range.
    void SelectSkin(int index);
    void OnSkinChanged(const std::vector<Root::CString>& activeSkins);
    const Node& GetRoot() const { return m_Root; }
    const std::vector<SkinSetSelection>& GetSkinSets() const { return m_vecSkinSets; }

    void BuildSelectedTreeModel();
    void BuildEffectiveTreeModel();
    void BuildTreeModel(const Root::CString& skinSet);

private:
    void DrawMenuBar();
    void DrawTreeModel(const Node& node);
    void DrawResource(const Node& node);
    void FilteringModel();
    bool Passes(const Root::CString& id) const;

    Library::SkinResEditor::CSkinResEditor* m_pEditor;
    Library::CSkinManager* m_pSkinManager;
    std::unique_ptr<ImGuiTextFilter> m_pFilter;
    std::vector<SkinSetSelection> m_vecSkinSets;
    Node m_Root;
    OperationalMode m_eMode = OmEdit;
    bool m_bConnected = false;
};
}  // namespace Renderer
