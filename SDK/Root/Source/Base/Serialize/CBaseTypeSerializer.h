#pragma once

#include "Root/Source/Base/Serialize/IRTTISerializable.h"
#include "Root/Source/Base/Serialize/ISerializerRepository.h"

#include <vector>

namespace Root
{
class CCustomType;
class CTemplateType;
}  // namespace Root

namespace Root::Serialize::StringTree
{

// Member handling shared by every type: a member is a child block named by its key (alias, else name)
// and typed with the member's full type name. Top-level objects are left to the class serializer.
class CBaseTypeSerializer : public IRTTISerializable
{
public:
    constexpr CBaseTypeSerializer() = default;

    bool StoreMember(TMember const& member, void const* object, ISerializerRepository& repository) const override;
    // A missing member block fails the load unless the member is optional.
    bool LoadMember(TMember const& member, void* object, ISerializerRepository& repository) const override;
    bool StoreObject(CBaseObject const& object, ISerializerRepository& repository) const override;
    bool LoadObject(CBaseObject& object, ISerializerRepository& repository) const override;
    CString GetMemberName(TMember const& member, void const* object) const override;
    CString GetMemberTypeName(TMember const& member) const override;
    // A member's value is its type's value; families whose members differ override these.
    bool StoreMemberValue(TMember const& member, void const* value, ISerializerRepository& repository) const override;
    bool LoadMemberValue(TMember const& member, void* value, ISerializerRepository& repository) const override;

    ISerializerRepository::Ptr CreateMemberRepository(TMember const& member, void const* object,
                                                      ISerializerRepository& repository) const;
    using IRTTISerializable::GetTypeName;
    static CString GetTypeName(CCustomType const* type);
    static CString GetTypeName(CTemplateType const* type);

protected:
    // Each member the repository calls serializable, in registration order; stops at the first failure.
    static bool StoreMembers(std::vector<TMember> const& members, void const* object,
                             ISerializerRepository& repository);
    static bool LoadMembers(std::vector<TMember> const& members, void* object, ISerializerRepository& repository);
};

}  // namespace Root::Serialize::StringTree
