#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Root/Source/String/CString.h"

namespace Library
{
// One binding of an effect: where the shader uniform of the name takes its value from.
//   a constant texture: a resource, no reference ("r:" and "t:");
//   a static member: the reference "Class::member", static set ("s:");
//   a member of the object drawn: the reference "Class::alias" ("m:");
//   a value a resource publishes: the resource and the interface key as reference, interface set ("i:").
struct CUniformValue
{
    CUniformValue() = default;
    // A texture binding.
    CUniformValue(const Root::CString& name, const ResPtr<CResource>& resource, bool constTexture)
        : m_strName(name), m_resResource(resource), m_bConstTexture(constTexture)
    {
    }
    // A static member binding.
    CUniformValue(const Root::CString& name, const Root::CString& reference)
        : m_strName(name), m_strReference(reference), m_bStatic(true)
    {
    }
    CUniformValue(const Root::CString& name, const Root::CString& reference, bool isStatic)
        : m_strName(name), m_strReference(reference), m_bStatic(isStatic)
    {
    }

    Root::CString m_strName;
    Root::CString m_strReference;
    ResPtr<CResource> m_resResource;
    bool m_bInterface = false;
    bool m_bStatic = false;
    bool m_bConstTexture = false;
};
}  // namespace Library
