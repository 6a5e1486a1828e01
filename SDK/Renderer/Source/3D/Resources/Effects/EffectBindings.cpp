// The binding grammar of skin effects: entries of name-reference pairs joined by "-".
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"

#include "Renderer/Source/3D/Resources/CTextureManager.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Log/Log.h"
#include "Root/Source/String/CStringTokenizer.h"

namespace Library
{
namespace
{
Root::CString Trimmed(Root::CString text)
{
    text.Trim();
    return text;
}

// The texture of a generated-texture binding: an instance of the loader class, filed unloaded with the texture
// manager; empty when the class is no texture loader of its own.
ResPtr<CResource> GeneratedTexture(const Root::CString& className)
{
    const Root::CClassInfo* info = Root::CRTTI::GetClassInfo(className);
    // The base loader class itself is refused too. The derivation check is what makes the
    // static_cast below valid.
    if (info == nullptr || info == &CTextureLoader::m_ClassInfo || !info->IsDerivedFrom(&CTextureLoader::m_ClassInfo))
        return {};
    auto* loader = static_cast<CTextureLoader*>(info->CreateInstance());
    if (loader == nullptr)
        return {};
    return ResPtr<CResource>(Root::CDeletableBaseObjectSingleton<CTextureManager>::ref().Add(loader, false, true));
}
}  // namespace

bool CEffect::ParseEntry(const Root::CString& entry)
{
    // Every "-" separates, even inside a path. "u_vColor-i:map/roads/colors/street-color" gives
    // three parts: the name, the reference "i:map/roads/colors/street" and the key "color".
    const std::vector<Root::CString> parts = Root::CStringTokenizer::Split(entry, Root::CString("-"));
    for (size_t next = 0; next < parts.size();)
    {
        const Root::CString name = Trimmed(parts[next]);
        // A name without a partner gets an empty reference, which ParseBinding rejects.
        const Root::CString reference = next + 1 < parts.size() ? Trimmed(parts[next + 1]) : Root::CString();
        // Moved on before the skip test, so that a skipped name takes its reference with it and
        // the loop cannot stall.
        next += 2;
        if (name.IsEmpty() || name.StartsWith(Root::CString("//")))
            continue;
        bool usedNext = false;
        const Root::CString following = next < parts.size() ? parts[next] : Root::CString();
        if (!ParseBinding(name, reference, following, usedNext))
        {
            MORVA_LOG(Error) << "Bad uniform input reference: " << reference;
            return false;
        }
        // In the three-part example next goes from 0 to 2 and then to 3, so the key is not read as
        // another name. If the key is missing next ends one past the size, which the loop
        // condition allows for.
        if (usedNext)
            ++next;
    }
    return true;
}

bool CEffect::ParseBinding(const Root::CString& name, const Root::CString& reference, const Root::CString& next,
                           bool& usedNext)
{
    // Two characters are the prefix alone, so at least one character of target is required.
    if (reference.GetLength() <= 2)
        return false;
    auto targetStart = reference.begin();
    ++targetStart;
    ++targetStart;
    // "r:textures/road" splits into the prefix "r:" and the target "textures/road".
    const Root::CString prefix = reference.Left(targetStart);
    const Root::CString target = reference.Right(targetStart);
    const auto is = [&prefix](const char* kind) { return prefix.CompareNoCase(Root::CString(kind)) == 0; };

    if (is("r:") || is("i:"))
    {
        // Without an active skin manager the handle stays empty and the binding is refused.
        ResPtr<CResource> resource = m_pSkinManager != nullptr ? m_pSkinManager->Get(target) : ResPtr<CResource>();
        if (resource.GetHolder() == nullptr)
            return false;
        // The reference stays empty for "r:", which is how LinkBinding recognises a texture
        // binding.
        CUniformValue value(name, resource, /*constTexture=*/is("r:"));
        if (is("i:"))
        {
            value.m_bInterface = true;
            value.m_strReference = next;
            usedNext = true;
        }
        m_vecUniformValues.push_back(std::move(value));
        return true;
    }
    if (is("s:"))
    {
        // Looked up here only to refuse an unknown member early. The binding keeps the name, and
        // LinkBinding looks the member up again.
        if (Root::CRTTI::GetStaticMember(target) == nullptr)
            return false;
        m_vecUniformValues.emplace_back(name, target, /*isStatic=*/true);
        return true;
    }
    if (is("t:"))
    {
        const ResPtr<CResource> texture = GeneratedTexture(target);
        if (texture.GetHolder() == nullptr)
            return false;
        m_vecUniformValues.emplace_back(name, texture, /*constTexture=*/false);
        return true;
    }
    if (is("m:"))
    {
        // Only the member's existence is checked; whether its type suits the uniform is decided
        // when linking.
        if (Root::CRTTI::GetClassMemberByAlias(target, false).second == nullptr)
            return false;
        m_vecUniformValues.emplace_back(name, target, /*isStatic=*/false);
        return true;
    }
    return false;
}
}  // namespace Library
