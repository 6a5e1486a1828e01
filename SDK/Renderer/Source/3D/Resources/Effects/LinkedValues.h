#pragma once

#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/Common/ValueInterfaces.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/Matrix4.h"
#include "Root/Source/Base/CClassInfo.h"
#include "Root/Source/Base/TMember.h"

#include <type_traits>
#include <vector>

// Where an effect uniform's value comes from at the moment it is uploaded: a constant texture, a static member of
// a class, a member of the object drawn, or a value a resource publishes through a value interface. One link kind
// each, for the eight value types of effect uniforms (bool, int, float, Point2, Point3, Point4, Matrix4 and a
// texture handle).
//
// A member feeds a value type only when the two are of one kind and the member's storage holds the value: numbers
// of any base type (converted), the float vectors and the matrix read from their start (a Point3 feeds a Point2,
// not a Point4), resource handles. Anything else is refused when the link is made.
namespace Library
{
class IResourceTexture2D
{
    DECLARE_INTERFACE(Library::IResourceTexture2D)

public:
    virtual ~IResourceTexture2D() = default;
    virtual ResPtr<CTexture> GetTexture2D(const Root::CString& key) const = 0;
};

namespace Details
{
// Whether a member of that type can feed the value type, and reading or writing it there.
template <class T> bool CanFeed(const Root::TMember& member);
template <class T> T ReadMember(const Root::TMember& member, const void* address);
template <class T> void WriteMember(const Root::TMember& member, void* address, const T& value);
// The bytes one element of the member takes.
size_t ElementSize(const Root::TMember& member);
// The type's name for messages.
template <class T> const char* ValueTypeName();
}  // namespace Details

// The value of a link for the object drawn (null in the pass common to all objects).
template <class T> class ILinkedValue
{
public:
    virtual ~ILinkedValue() = default;
    // False when the source cannot give a value now (out then holds the value type's default).
    virtual bool Get(const Root::CBaseObject* object, T& out) const = 0;
    // The first count elements of an array member; empty for links without arrays.
    virtual std::vector<T> GetArray(int count, const Root::CBaseObject* object) const;
    virtual void Set(const T& value) = 0;
    virtual bool IsValid() const = 0;

    // false, 0, 0.0, zero vectors, the identity, an empty handle.
    static T Default();
};

// A texture fixed when the effect was linked.
class CLinkedConstValue : public ILinkedValue<ResPtr<CTexture>>
{
public:
    explicit CLinkedConstValue(ResPtr<CTexture> value) : m_value(std::move(value)) {}
    bool Get(const Root::CBaseObject* /*object*/, ResPtr<CTexture>& out) const override
    {
        out = m_value;
        return true;
    }
    void Set(const ResPtr<CTexture>& value) override { m_value = value; }
    bool IsValid() const override { return true; }

private:
    ResPtr<CTexture> m_value;
};

// A static member of a registered class, read where it is stored; the code that owns it sets it before drawing.
template <class T> class CLinkedStaticMemberValue : public ILinkedValue<T>
{
public:
    // No target when the member's type cannot feed T.
    explicit CLinkedStaticMemberValue(const Root::TMember& member);
    // A texture handle member is left empty: the effect let its texture go.
    ~CLinkedStaticMemberValue() override;
    bool Get(const Root::CBaseObject* object, T& out) const override;
    void Set(const T& value) override;
    bool IsValid() const override { return m_pValue != nullptr; }

private:
    const Root::TMember* m_pMember = nullptr;
    void* m_pValue = nullptr;
};

// A member of the object drawn, by its reflection description; the default for another class or no object.
template <class T> class CLinkedMemberValue : public ILinkedValue<T>
{
public:
    // Refused (both null, with an error line) without class or member, or for a member that cannot feed T.
    CLinkedMemberValue(const Root::CClassInfo* classInfo, const Root::TMember* member);
    bool Get(const Root::CBaseObject* object, T& out) const override;
    std::vector<T> GetArray(int count, const Root::CBaseObject* object) const override;
    void Set(const T& /*value*/) override {}
    bool IsValid() const override { return m_pClassInfo != nullptr && m_pMember != nullptr; }

private:
    const void* AddressIn(const Root::CBaseObject* object) const;

    const Root::CClassInfo* m_pClassInfo = nullptr;
    const Root::TMember* m_pMember = nullptr;
};

// A value a resource publishes under a key through the interface of T (a colour through IResourceFloatVec4).
template <class T> class CLinkedObjectInterface : public ILinkedValue<T>
{
public:
    // Invalid when the resource cannot be loaded or does not offer the interface.
    CLinkedObjectInterface(const ResPtr<CResource>& resource, const Root::CString& key);
    // A resource that cannot be loaded again gives false and the default, with an error line: the frame goes on,
    // and a later load may bring it back. One that loads but no longer offers the interface (its key now names an
    // object of another class) gives false and the default too, with an error line when that begins: drawing never
    // throws, and the map draws on.
    bool Get(const Root::CBaseObject* object, T& out) const override;
    void Set(const T& /*value*/) override {}
    bool IsValid() const override;

private:
    ResPtr<CResource> m_resObject;
    Root::CString m_strKey;
    mutable bool m_bLostSaid = false;
};
}  // namespace Library

#include "Renderer/Source/3D/Resources/Effects/Internal/LinkedValuesImpl.h"
