#pragma once

// Lists of texts between the engine's strings and the public ones, element by element in order; the bytes are
// copied unchanged.

#include "Core/Private/TypeLinker.h"

#include "Root/Source/String/CString.h"

#include <string>
#include <vector>

namespace Morva
{
template <> struct TypeLinkerTempl<std::vector<Root::CString>, std::vector<std::string>>
{
    std::vector<std::string> operator()(const std::vector<Root::CString>& texts) const
    {
        std::vector<std::string> out;
        out.reserve(texts.size());
        for (const Root::CString& text : texts)
            out.emplace_back(text.GetBuffer(), text.GetBufferSize());
        return out;
    }
};

template <> struct TypeLinkerTempl<std::vector<std::string>, std::vector<Root::CString>>
{
    std::vector<Root::CString> operator()(const std::vector<std::string>& texts) const
    {
        return {texts.begin(), texts.end()};
    }
};
}  // namespace Morva
