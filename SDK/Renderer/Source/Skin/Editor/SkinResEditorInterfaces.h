#pragma once

#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/Base/CType.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Root
{
class CClassInfo;
class TMember;
}  // namespace Root

namespace Library
{
class CSkinManager;
}  // namespace Library

// The skin resource editor's parts: an editor per resource class, which draws one editor per reflected member,
// chosen by the member's type. Every Edit draws with Dear ImGui inside the caller's window and tells whether the
// user changed something.
namespace Library::SkinResEditor
{
class IResEditor
{
public:
    virtual ~IResEditor() = default;
    virtual bool Edit(const ResPtr<CResource>& resource) = 0;
};

// object: the start of what holds the member (an object, or a record inside one).
class IMemberDataEditor
{
public:
    virtual ~IMemberDataEditor() = default;
    virtual bool Edit(const Root::TMember& member, void* object) = 0;
};

using ResourceEditorCreator = std::function<std::unique_ptr<IResEditor>(const ResPtr<CResource>&)>;
using MemberEditorCreator = std::function<std::unique_ptr<IMemberDataEditor>(const Root::TMember&, void*)>;

// Which member editor serves a member: ordered by kind, type name, alias, data word, then the generic flag.
struct CMemberDataCreatorIdentification
{
    Root::CType::EType m_eKind = Root::CType::DtUnknown;
    Root::CString m_strTypeName;
    Root::CString m_strAlias;  // the type the member was declared as ("PAL::Graphics::COLORREF" for a colour)
    uint64_t m_nDataWord = 0;
    bool m_bGenericEntry = false;

    bool operator<(const CMemberDataCreatorIdentification& other) const;
};

class IMemberDataEditorManager
{
public:
    virtual ~IMemberDataEditorManager() = default;
    // False when the identification has a creator already, which stays.
    virtual bool RegisterMemberDataEditor(const CMemberDataCreatorIdentification& identification,
                                          MemberEditorCreator creator) = 0;
    // Null when no creator serves the member.
    virtual std::unique_ptr<IMemberDataEditor> CreateMemberDataEditor(const Root::TMember& member, void* object) = 0;
};

class ISkinResEditorManager
{
public:
    virtual ~ISkinResEditorManager() = default;
    virtual bool RegisterResourceEditor(const Root::CClassInfo* info, ResourceEditorCreator creator) = 0;
    virtual IMemberDataEditorManager& GetMemberDataEditorManager() = 0;
    virtual CSkinManager& GetSkinManager() = 0;
};
}  // namespace Library::SkinResEditor
