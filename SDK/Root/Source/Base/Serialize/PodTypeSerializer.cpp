#include "Root/Source/Base/Serialize/PodTypeSerializer.h"

#include "Root/Source/Base/CClassyType.h"

namespace Root::Serialize::StringTree
{

CString CPodSerializerBase::GetTypeName() const
{
    return GetPodType().GetFullTypeName();
}

bool CPodSerializerBase::StoreValue(void const* value, ISerializerRepository& repository) const
{
    return StoreMembers(GetPodType().GetMembers(), value, repository);
}

bool CPodSerializerBase::LoadValue(void* value, ISerializerRepository& repository) const
{
    return LoadMembers(GetPodType().GetMembers(), value, repository);
}

}  // namespace Root::Serialize::StringTree
