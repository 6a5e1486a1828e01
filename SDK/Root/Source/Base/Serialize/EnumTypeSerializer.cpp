#include "Root/Source/Base/Serialize/EnumTypeSerializer.h"

#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/TMember.h"

namespace Root::Serialize::StringTree
{

namespace
{

bool StoreEnum(CEnumInfo const& info, void const* value, CString const& type, ISerializerRepository& repository)
{
    char const* name = info.GetEnumConst(TMember::GetEnumValue(value, info.GetSize()));
    return repository.StoreValue(CString(name), type);
}

bool LoadEnum(CEnumInfo const& info, void* value, CString const& type, bool clearUnknown,
              ISerializerRepository& repository)
{
    CString text;
    if (!repository.LoadValue(text, type))
        return false;
    bool found = false;
    int64_t const constant = info.GetEnumConst(text.GetBuffer(), &found);
    if (!found)
    {
        if (clearUnknown)
            TMember::SetEnumValue(value, 0, info.GetSize());
        return false;
    }
    return TMember::SetEnumValue(value, constant, info.GetSize());
}

}  // namespace

CString CEnumSerializerBase::GetTypeName() const
{
    return GetEnumInfo().GetFullTypeName();
}

bool CEnumSerializerBase::StoreMemberValue(TMember const& member, void const* value,
                                           ISerializerRepository& repository) const
{
    return StoreEnum(GetEnumInfo(), value, GetMemberTypeName(member), repository);
}

bool CEnumSerializerBase::LoadMemberValue(TMember const& member, void* value, ISerializerRepository& repository) const
{
    return LoadEnum(GetEnumInfo(), value, GetMemberTypeName(member), false, repository);
}

bool CEnumSerializerBase::StoreValue(void const* value, ISerializerRepository& repository) const
{
    return StoreEnum(GetEnumInfo(), value, CString(), repository);
}

bool CEnumSerializerBase::LoadValue(void* value, ISerializerRepository& repository) const
{
    return LoadEnum(GetEnumInfo(), value, GetTypeName(), true, repository);
}

}  // namespace Root::Serialize::StringTree
