/*
 * Shows skin resources as a tree and lets them be edited in place. Resource ids are split at their
 * slashes into nodes, and a node's path joins them again when the editor needs the id. The tree is
 * a snapshot: it is rebuilt when the filter, the mode or the chosen skin set changes, and on the
 * skin manager's change signal while connected. In edit mode a rebuild takes each resource from
 * the skin set in effect for it; in create/delete mode it takes the selected set alone.
 */
#include "Renderer/Source/3D/Gui/CSkinEditorGuiObject.h"

#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/ImGuiAdapter.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Skin/CSkinSet.h"
#include "Renderer/Source/Skin/Editor/CSkinResEditor.h"

#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <map>
#include <utility>

namespace Renderer
{
namespace
{
const char* ModeText(CSkinEditorGuiObject::OperationalMode mode)
{
    return mode == CSkinEditorGuiObject::OmCreateDelete ? "Create/Delete" : "Edit";
}
}  // namespace

// The empty name matters for the root: GetPath then adds nothing for it.
void CSkinEditorGuiObject::Node::Clear()
{
    m_strName = Root::CString();
    m_vecChildren.clear();
}

CSkinEditorGuiObject::Node& CSkinEditorGuiObject::Node::InsertUniqueChild(const Root::CString& name)
{
    for (const std::unique_ptr<Node>& child : m_vecChildren)
        if (child->m_strName == name)
            return *child;
    // Nodes are held by pointer, so the parent pointers and returned references survive growth of
    // the vector. They end when the tree is cleared.
    m_vecChildren.push_back(std::make_unique<Node>(name, this));
    return *m_vecChildren.back();
}

// "ui/button/ok" makes or reuses the nodes "ui", "button" and "ok", and only "ok" receives the
// class and skin. A following "ui/button/cancel" shares the first two.
void CSkinEditorGuiObject::Node::InsertResource(const Root::CString& id, const Root::CClassInfo* classInfo,
                                                const Root::CString& skin)
{
    Node* node = this;
    Root::CStringTokenizer tokens(id, false, Root::CString("/"));
    while (tokens.HasMoreTokens())
        node = &node->InsertUniqueChild(tokens.NextToken());
    node->m_pClassInfo = classInfo;
    node->m_strSkin = skin;
}

// Climbs to the root and joins the names on the way back. The root's name is empty, so the result
// has no leading slash: "ui", then "ui/button", then "ui/button/ok".
Root::CString CSkinEditorGuiObject::Node::GetPath() const
{
    if (m_pParent == nullptr)
        return m_strName;
    Root::CString path = m_pParent->GetPath();
    if (!path.IsEmpty())
        path += "/";
    path += m_strName;
    return path;
}

void CSkinEditorGuiObject::Register(Library::SkinResEditor::ISkinResEditorManager& editor, CGui& gui)
{
    // The factory keeps a reference to the editor and may run whenever the window is opened, so
    // the editor must outlive the registration.
    gui.RegisterGui(Root::CString("Skin Editor"), [&editor] { return std::make_unique<CSkinEditorGuiObject>(editor); });
}

CSkinEditorGuiObject::CSkinEditorGuiObject(Library::SkinResEditor::ISkinResEditorManager& editor)
    : m_pEditor(&dynamic_cast<Library::SkinResEditor::CSkinResEditor&>(editor)),
      m_pSkinManager(&editor.GetSkinManager()), m_pFilter(std::make_unique<ImGuiTextFilter>())
{
    for (const Root::CString& name : m_pSkinManager->EnumerateSkins())
        m_vecSkinSets.push_back({name, false});
    BuildSelectedTreeModel();
    m_pSkinManager->m_sigSkinChanged.connect(this, &CSkinEditorGuiObject::OnSkinChanged);
    m_bConnected = true;
}

CSkinEditorGuiObject::~CSkinEditorGuiObject() = default;

// Empty when no set is selected, as after construction.
Root::CString CSkinEditorGuiObject::GetSelectedSkinSet() const
{
    for (const SkinSetSelection& set : m_vecSkinSets)
        if (set.m_bSelected)
            return set.m_strName;
    return Root::CString();
}

// Leaves at most one set selected; an index outside the list, such as -1, deselects all.
void CSkinEditorGuiObject::SelectSkin(int index)
{
    for (size_t k = 0; k < m_vecSkinSets.size(); ++k)
        m_vecSkinSets[k].m_bSelected = static_cast<int>(k) == index;
}

// Builds the effective tree whatever the mode, which is why ChangeOperationalMode disconnects it
// in create/delete mode: a signal would replace the selected set's tree.
void CSkinEditorGuiObject::OnSkinChanged(const std::vector<Root::CString>& /*activeSkins*/) { BuildEffectiveTreeModel(); }

void CSkinEditorGuiObject::ChangeOperationalMode(OperationalMode mode)
{
    // Set before the rebuild, which picks its source by the mode.
    m_eMode = mode;
    BuildSelectedTreeModel();
    // The flag keeps repeated choices of the same mode from connecting twice or disconnecting an
    // absent slot.
    if (mode == OmEdit && !m_bConnected)
    {
        m_pSkinManager->m_sigSkinChanged.connect(this, &CSkinEditorGuiObject::OnSkinChanged);
        m_bConnected = true;
    }
    else if (mode == OmCreateDelete && m_bConnected)
    {
        m_pSkinManager->m_sigSkinChanged.disconnect(this);
        m_bConnected = false;
    }
}

bool CSkinEditorGuiObject::Passes(const Root::CString& id) const
{
    // The filter is matched against the whole id, so typing a folder's name keeps everything below
    // it.
    return !m_pFilter->IsActive() || m_pFilter->PassFilter(id.GetBuffer());
}

void CSkinEditorGuiObject::BuildSelectedTreeModel()
{
    if (m_eMode == OmCreateDelete)
        BuildTreeModel(GetSelectedSkinSet());
    else
        BuildEffectiveTreeModel();
}

void CSkinEditorGuiObject::BuildEffectiveTreeModel()
{
    m_Root.Clear();
    // Collected by id first, so the tree is filled in id order and not in the order of the skin
    // sets.
    std::map<Root::CString, std::pair<const Library::CSkinSet*, const Root::CClassInfo*>> records;
    for (const Root::CString& name : m_pSkinManager->EnumerateSkins())
    {
        const Library::CSkinSet* set = m_pSkinManager->GetSkinSet(name);
        if (set == nullptr)
            continue;
        // An id found in several sets is kept only from the one in effect. If "ui/ok" is in both
        // "base" and "night" and "night" is in effect, the tree shows it once, with the skin
        // "night".
        for (const auto& [id, loader] : set->GetLoaders())
            if (Passes(id) && m_pSkinManager->GetEffectiveSkinSet(id) == set)
                records.emplace(id, std::make_pair(set, loader.m_pClassInfo));
    }
    for (const auto& [id, record] : records)
        m_Root.InsertResource(id, record.second, record.first->GetName());
}

void CSkinEditorGuiObject::BuildTreeModel(const Root::CString& skinSet)
{
    // Cleared before the set is looked up, so an empty or unknown name leaves an empty tree.
    m_Root.Clear();
    const Library::CSkinSet* set = skinSet.IsEmpty() ? nullptr : m_pSkinManager->GetSkinSet(skinSet);
    if (set == nullptr)
        return;
    for (const auto& [id, loader] : set->GetLoaders())
        if (Passes(id))
            m_Root.InsertResource(id, loader.m_pClassInfo, set->GetName());
}

void CSkinEditorGuiObject::Draw()
{
    if (ImGuiAdapter::BeginWindow("Skin Editor", ImGuiWindowFlags_MenuBar))
    {
        // A negative width leaves that many pixels free at the right edge, here for the labels.
        ImGui::PushItemWidth(-140);
        DrawMenuBar();
        // Runs before the tree is drawn, so a changed filter already shows in this frame.
        FilteringModel();
        ImGui::Separator();
        ImGui::BeginChild("Resources", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
        for (const std::unique_ptr<Node>& child : m_Root.m_vecChildren)
            DrawTreeModel(*child);
        ImGui::EndChild();
        ImGui::Separator();
        ImGui::PopItemWidth();
    }
    // ImGui wants End after every Begin, even when the window is collapsed and its content
    // skipped.
    ImGui::End();
    m_pEditor->ReleaseUnusedEditors();
}

void CSkinEditorGuiObject::FilteringModel()
{
    // Draw returns true only when the text was edited, so the tree is not rebuilt on every frame.
    if (m_pFilter->Draw("Filter", -100.0f))
        BuildSelectedTreeModel();
}

void CSkinEditorGuiObject::DrawMenuBar()
{
    if (!ImGui::BeginMenuBar())
        return;
    // Read once for the whole bar, so a set chosen below appears in the menu title from the next
    // frame on.
    const Root::CString selected = GetSelectedSkinSet();
    if (ImGui::BeginMenu("File"))
    {
        // Greyed out unless a set is selected and the editor has unsaved changes.
        if (ImGui::MenuItem("Save", nullptr, false, !selected.IsEmpty() && m_pEditor->IsDirty()))
            m_pEditor->Save();
        ImGui::EndMenu();
    }
    char title[64];
    std::snprintf(title, sizeof(title), "Mode: %s", ModeText(m_eMode));
    if (ImGui::BeginMenu(title))
    {
        for (const OperationalMode mode : {OmEdit, OmCreateDelete})
            if (ImGui::MenuItem(ModeText(mode), nullptr, m_eMode == mode))
                ChangeOperationalMode(mode);
        ImGui::EndMenu();
    }
    const Root::CString active = Root::CString("Active: \"") + selected + "\"";
    if (ImGui::BeginMenu(active.GetBuffer()))
    {
        for (size_t k = 0; k < m_vecSkinSets.size(); ++k)
        {
            // Numbers the sets from 1 for display; ImGui shows shortcut text but does not act on
            // it.
            const std::string shortcut = std::to_string(k + 1);
            if (ImGui::MenuItem(m_vecSkinSets[k].m_strName.GetBuffer(), shortcut.c_str(), m_vecSkinSets[k].m_bSelected))
            {
                SelectSkin(static_cast<int>(k));
                BuildTreeModel(m_vecSkinSets[k].m_strName);
            }
        }
        ImGui::EndMenu();
    }
    ImGui::EndMenuBar();
}

void CSkinEditorGuiObject::DrawTreeModel(const Node& node)
{
    if (node.IsResource())
    {
        DrawResource(node);
        return;
    }
    // A closed node returns here without TreePop, which may only follow a TreeNodeEx that returned
    // true.
    if (!ImGui::TreeNodeEx(node.m_strName.GetBuffer(), ImGuiTreeNodeFlags_Framed | ImGuiTreeNodeFlags_NoAutoOpenOnLog))
        return;
    for (const std::unique_ptr<Node>& child : node.m_vecChildren)
        DrawTreeModel(*child);
    ImGui::TreePop();
}

void CSkinEditorGuiObject::DrawResource(const Node& node)
{
    Root::CString label;
    label.FormatPriv("%s (%s)", node.m_strName.GetBuffer(), node.m_pClassInfo->GetClassName().GetBuffer());
    if (m_eMode == OmCreateDelete)
    {
        ImGui::Bullet();
        ImGui::Selectable(label.GetBuffer());
        return;
    }
    if (!node.m_strSkin.IsEmpty())
        label += Root::CString(" skin:") + node.m_strSkin;
    // Edit is called only for resources whose header is open.
    if (!ImGui::CollapsingHeader(label.GetBuffer()))
        return;
    ImGui::Indent();
    // Rebuilds the id that InsertResource split, since the node stores only its last part.
    const Root::CString id = node.GetPath();
    // The signal goes out only when Edit returns true, so an open resource left alone causes no
    // notification.
    if (m_pEditor->Edit(id, GetSelectedSkinSet()))
        m_pSkinManager->m_sigResourceChanged.emit(id);
    ImGui::Unindent();
}
}  // namespace Renderer
