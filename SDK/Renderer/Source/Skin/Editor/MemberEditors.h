#pragma once

#include "Renderer/Source/Skin/Editor/SkinResEditorInterfaces.h"

#include <memory>
#include <utility>
#include <vector>

// The member editors the editor manager starts with. Text fields hold the whole text (no length limit, UTF-8
// whole), labelled with the member's serialized key.
namespace Library::SkinResEditor::Editors
{
// A number or flag as its text form (hexadecimal when the member is), converted back on every change.
class CStringConvertibleEditor : public IMemberDataEditor
{
public:
    static std::unique_ptr<IMemberDataEditor> Creator(const Root::TMember&, void*);
    bool Edit(const Root::TMember& member, void* object) override;
};

// A text; hexadecimal code points for a member flagged so.
class CStringEditor : public IMemberDataEditor
{
public:
    static std::unique_ptr<IMemberDataEditor> Creator(const Root::TMember&, void*);
    bool Edit(const Root::TMember& member, void* object) override;
};

// The name of the enumeration constant, read only.
class CDefaultEnumEditor : public IMemberDataEditor
{
public:
    static std::unique_ptr<IMemberDataEditor> Creator(const Root::TMember&, void*);
    bool Edit(const Root::TMember& member, void* object) override;
};

// A packed 32-bit colour in a colour editor.
class CColorRefEditor : public IMemberDataEditor
{
public:
    static std::unique_ptr<IMemberDataEditor> Creator(const Root::TMember&, void*);
    bool Edit(const Root::TMember& member, void* object) override;
};

// A Library::CColor member in a colour editor.
class CColorEditor : public IMemberDataEditor
{
public:
    static std::unique_ptr<IMemberDataEditor> Creator(const Root::TMember&, void*);
    bool Edit(const Root::TMember& member, void* object) override;
};

// The skin key of a resource reference, applied on Enter: the holder gets the loader of the skin of the editor's
// skin manager that now answers the key (so every user of the holder sees the new object).
class CResPtrEditor : public IMemberDataEditor
{
public:
    explicit CResPtrEditor(CSkinManager& skins) : m_skins(skins) {}
    static MemberEditorCreator CreatorCreator(CSkinManager& skins);
    bool Edit(const Root::TMember& member, void* object) override;
    // False when the handle has no holder or no active skin answers the key.
    bool Apply(const CResPtrBase& handle, const Root::CString& key) const;

private:
    CSkinManager& m_skins;
};

// Map codes are not edited.
class CIsoEditor : public IMemberDataEditor
{
public:
    static std::unique_ptr<IMemberDataEditor> Creator(const Root::TMember&, void*);
    bool Edit(const Root::TMember&, void*) override { return false; }
};

// The members of a record or object member, one editor each, in a tree node that starts open.
class CDefaultPodEditor : public IMemberDataEditor
{
public:
    CDefaultPodEditor(IMemberDataEditorManager& manager, const Root::TMember& member, void* object);
    static MemberEditorCreator CreatorCreator(IMemberDataEditorManager& manager);
    bool Edit(const Root::TMember& member, void* object) override;

private:
    std::vector<std::pair<const Root::TMember*, std::unique_ptr<IMemberDataEditor>>> m_vecRecords;
};

// Draws the members' editors under their names; a member without one gets a line that says so.
bool EditMembers(const std::vector<std::pair<const Root::TMember*, std::unique_ptr<IMemberDataEditor>>>& records,
                 void* object);
}  // namespace Library::SkinResEditor::Editors
