#pragma once

#include "Renderer/Source/3D/Resources/Effects/LinkedValues.h"
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include <memory>
#include <utility>

namespace Library
{
// A value holder of an effect uniform: it stores no value, only the link that fetches one when the uniform is
// uploaded. Made unlinked by the effect's Build, linked by its Link.
class CValueBase
{
public:
    virtual ~CValueBase() = default;
    // A link exists and is valid itself.
    virtual bool IsValid() const = 0;
    // The shader data type the holder was made for.
    virtual C3DTypes::EDataType GetDataType() const = 0;
};

template <class T> class CValue : public CValueBase
{
public:
    bool IsValid() const override { return m_pLinkedValue != nullptr && m_pLinkedValue->IsValid(); }

    // Replaces the link by one to the member (static or of the object drawn), kept only when valid; a null member
    // leaves the current link. Whether the holder is linked afterwards.
    bool SetMemberLink(const Root::CClassInfo* classInfo, const Root::TMember* member)
    {
        if (member == nullptr)
            return false;
        if (member->IsStatic())
            return SetLink(std::make_unique<CLinkedStaticMemberValue<T>>(*member));
        return SetLink(std::make_unique<CLinkedMemberValue<T>>(classInfo, member));
    }
    // The same with the value a resource publishes under the key; the types with a value interface only.
    bool SetInterfaceLink(const ResPtr<CResource>& resource, const Root::CString& key)
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, int>)
    {
        return SetLink(std::make_unique<CLinkedObjectInterface<T>>(resource, key));
    }
    bool SetLink(std::unique_ptr<ILinkedValue<T>> link)
    {
        m_pLinkedValue = link->IsValid() ? std::move(link) : nullptr;
        return m_pLinkedValue != nullptr;
    }
    const ILinkedValue<T>* GetLink() const { return m_pLinkedValue.get(); }

private:
    std::unique_ptr<ILinkedValue<T>> m_pLinkedValue;
};

template <class T> class CEffectValue : public CValue<T>
{
public:
    explicit CEffectValue(C3DTypes::EDataType type) : m_eType(type) {}
    C3DTypes::EDataType GetDataType() const override { return m_eType; }

private:
    C3DTypes::EDataType m_eType;
};

// Calls f with a value of the C++ type that feeds the data type, for the eight types effects support; false for
// the others.
template <class F> bool ForValueType(C3DTypes::EDataType type, F&& f)
{
    switch (type)
    {
    case C3DTypes::DtFloat:
        return f(float{});
    case C3DTypes::DtFloatVec2:
        return f(Point2{});
    case C3DTypes::DtFloatVec3:
        return f(Point3{});
    case C3DTypes::DtFloatVec4:
        return f(Point4{});
    case C3DTypes::DtInt:
        return f(int{});
    case C3DTypes::DtBool:
        return f(bool{});
    case C3DTypes::DtFloatMat4:
        return f(Matrix4{});
    case C3DTypes::DtTexture2D:
        return f(ResPtr<CTexture>{});
    default:
        return false;
    }
}

// A new unlinked holder for the data type, or none for a type effects do not support.
std::unique_ptr<CValueBase> MakeEffectValue(C3DTypes::EDataType type);
}  // namespace Library
