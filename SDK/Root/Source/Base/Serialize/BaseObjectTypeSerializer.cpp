/*
 * Writes and reads reflected objects as nested blocks, guided by their class descriptors.
 * StoreObject creates a block for the object and LoadObject searches for it, while StoreValue and
 * LoadValue use the block they are given; all four end in StoreBody or LoadBody. These call the
 * object's hooks around the base classes, which nest as parent blocks, and the members of its own
 * class. The first step that fails ends the work with false.
 */
#include "Root/Source/Base/Serialize/BaseObjectTypeSerializer.h"

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CClassInfo.h"

namespace Root::Serialize::StringTree
{

namespace
{

// Member offsets count from the start of the complete object.
void const* StartOf(CBaseObject const& object)
{
    // Casting to void yields the address of the most derived object, wherever its CBaseObject part
    // lies.
    return dynamic_cast<void const*>(&object);
}

void* StartOf(CBaseObject& object)
{
    return dynamic_cast<void*>(&object);
}

}  // namespace

CString BaseObjectTypeSerializer::StoredName(CBaseObject const& object)
{
    return object.GetObjectName().IsEmpty() ? object.GetClassInfo()->GetClassName() : object.GetObjectName();
}

CString BaseObjectTypeSerializer::GetTypeName() const
{
    static CString const s_name = CBaseObject::m_ClassInfo.GetFullTypeName();
    return s_name;
}

bool BaseObjectTypeSerializer::StoreObject(CBaseObject const& object, ISerializerRepository& repository) const
{
    CString name = StoredName(object);
    // A name equal to the plain CBaseObject class name is stored as empty, and LoadObject accepts
    // an empty name for any object of the right type.
    if (name == CBaseObject::m_ClassInfo.GetClassName())
        name.Clear();
    ISerializerRepository::Ptr block = repository.CreateObjectBlock(name, CString(object.GetClassInfo()->GetName()));
    return block && StoreBody(object, *block);
}

bool BaseObjectTypeSerializer::LoadObject(CBaseObject& object, ISerializerRepository& repository) const
{
    CString const name = StoredName(object);
    CString const type(object.GetClassInfo()->GetName());
    CBlockIterator children;
    while (ISerializerRepository::Ptr block = repository.GetChildBlock(children))
    {
        CString blockName;
        if (!block->IsObjectBlock(blockName, type))
            continue;
        if (!blockName.IsEmpty() && blockName != name)
            continue;
        // The first match decides; if its body fails to load, later blocks are not tried.
        return LoadBody(object, *block);
    }
    // Without a match no hook has run and the object is unchanged.
    return false;
}

bool BaseObjectTypeSerializer::StoreValue(void const* value, ISerializerRepository& repository) const
{
    return StoreBody(*ToObject(const_cast<void*>(value)), repository);
}

bool BaseObjectTypeSerializer::LoadValue(void* value, ISerializerRepository& repository) const
{
    return LoadBody(*ToObject(value), repository);
}

bool BaseObjectTypeSerializer::StoreSuperClass(CBaseObject const& object, CClassInfo const* info,
                                               ISerializerRepository& repository) const
{
    // Ends the recursion above the root class. A class the repository turns down gets no block,
    // and its own bases are skipped too; LoadSuperClass applies the same test so both sides agree.
    if (!info || !repository.InspectSerializableMembers(info))
        return true;
    ISerializerRepository::Ptr parent = repository.CreateParentClassBlock(info->GetClassName());
    // Base members use offsets from the start of the whole object, which works because the
    // reflected base comes first.
    return parent && StoreSuperClass(object, info->GetBase(), *parent) &&
           StoreMembers(info->GetMembers(), StartOf(object), *parent);
}

bool BaseObjectTypeSerializer::LoadSuperClass(CBaseObject& object, CClassInfo const* info,
                                              ISerializerRepository& repository) const
{
    if (!info || !repository.InspectSerializableMembers(info))
        return true;
    CBlockIterator children;
    while (ISerializerRepository::Ptr block = repository.GetChildBlock(children))
    {
        CString type;
        if (block->IsParentClassBlock(type) && type == info->GetClassName())
            return LoadSuperClass(object, info->GetBase(), *block) &&
                   LoadMembers(info->GetMembers(), StartOf(object), *block);
    }
    // A missing parent block fails the whole load.
    return false;
}

CBaseObject* BaseObjectTypeSerializer::ToObject(void* value) const
{
    // No pointer adjustment happens here, so value must point at the CBaseObject part.
    return static_cast<CBaseObject*>(value);
}

bool BaseObjectTypeSerializer::StoreBody(CBaseObject const& object, ISerializerRepository& repository) const
{
    CClassInfo const* info = object.GetClassInfo();
    return object.PreSerialize() && StoreSuperClass(object, info->GetBase(), repository) &&
           StoreMembers(info->GetMembers(), StartOf(object), repository) && object.PostSerialize();
}

bool BaseObjectTypeSerializer::LoadBody(CBaseObject& object, ISerializerRepository& repository) const
{
    CClassInfo const* info = object.GetClassInfo();
    // A failure midway keeps the members already loaded and skips PostDeserialize.
    return object.PreDeserialize() && LoadSuperClass(object, info->GetBase(), repository) &&
           LoadMembers(info->GetMembers(), StartOf(object), repository) && object.PostDeserialize();
}

}  // namespace Root::Serialize::StringTree
