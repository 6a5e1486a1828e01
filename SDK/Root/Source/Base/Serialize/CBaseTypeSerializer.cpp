#include "Root/Source/Base/Serialize/CBaseTypeSerializer.h"

#include "Root/Source/Base/CClassyType.h"
#include "Root/Source/Base/TMember.h"
#include "Root/Source/Log/Log.h"

namespace Root::Serialize::StringTree
{

bool CBaseTypeSerializer::StoreMember(TMember const& member, void const* object,
                                      ISerializerRepository& repository) const
{
    ISerializerRepository::Ptr block = CreateMemberRepository(member, object, repository);
    return block && StoreMemberValue(member, member.GetRealAddress(object), *block);
}

bool CBaseTypeSerializer::LoadMember(TMember const& member, void* object, ISerializerRepository& repository) const
{
    CString const key = GetMemberName(member, object);
    CBlockIterator children;
    while (ISerializerRepository::Ptr block = repository.GetChildBlock(children))
    {
        if (block->GetBlockName() != key)
            continue;
        if (LoadMemberValue(member, member.GetRealAddress(object), *block))
            return true;
        MORVA_LOG(Error) << "Cannot load member " << (member.GetName() ? member.GetName() : "nullptr");
        return false;
    }
    return member.HasFlag(MfOptional);
}

bool CBaseTypeSerializer::StoreObject(CBaseObject const& /*object*/, ISerializerRepository& /*repository*/) const
{
    return false;
}

bool CBaseTypeSerializer::LoadObject(CBaseObject& /*object*/, ISerializerRepository& /*repository*/) const
{
    return false;
}

CString CBaseTypeSerializer::GetMemberName(TMember const& member, void const* /*object*/) const
{
    return CString(member.GetKey());
}

CString CBaseTypeSerializer::GetMemberTypeName(TMember const& member) const
{
    return member.GetType() ? member.GetType()->GetFullTypeName() : CString();
}

bool CBaseTypeSerializer::StoreMemberValue(TMember const& /*member*/, void const* value,
                                           ISerializerRepository& repository) const
{
    return StoreValue(value, repository);
}

bool CBaseTypeSerializer::LoadMemberValue(TMember const& /*member*/, void* value,
                                          ISerializerRepository& repository) const
{
    return LoadValue(value, repository);
}

ISerializerRepository::Ptr CBaseTypeSerializer::CreateMemberRepository(TMember const& member, void const* object,
                                                                       ISerializerRepository& repository) const
{
    return repository.CreateBlock(GetMemberName(member, object), GetMemberTypeName(member), false);
}

CString CBaseTypeSerializer::GetTypeName(CCustomType const* type)
{
    return type->GetFullTypeName();
}

CString CBaseTypeSerializer::GetTypeName(CTemplateType const* type)
{
    return type->GetFullTypeName();
}

bool CBaseTypeSerializer::StoreMembers(std::vector<TMember> const& members, void const* object,
                                       ISerializerRepository& repository)
{
    for (TMember const& member : members)
    {
        if (repository.IsSerializable(member) && !member.GetSerializer()->StoreMember(member, object, repository))
            return false;
    }
    return true;
}

bool CBaseTypeSerializer::LoadMembers(std::vector<TMember> const& members, void* object,
                                      ISerializerRepository& repository)
{
    for (TMember const& member : members)
    {
        if (repository.IsSerializable(member) && !member.GetSerializer()->LoadMember(member, object, repository))
            return false;
    }
    return true;
}

}  // namespace Root::Serialize::StringTree
