#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MapReader
{
// A name, number or text of a map object: UTF-8 text and its language. The empty name (empty text, invalid
// language) stands for no name.
class IName
{
public:
    using Ptr = std::shared_ptr<const IName>;

    // The names a road carries; 5 to 7 are the phonemes of 2 to 4.
    enum ENameType : int32_t
    {
        CityName = 0,
        BuiltUpAreaName = 1,
        StreetName = 2,
        FirstFurtherName = 3,
        SecondFurtherName = 4,
        StreetNamePhoneme = 5,
        FirstFurtherNamePhoneme = 6,
        SecondFurtherNamePhoneme = 7,
    };
    static bool IsPhoneme(ENameType type) { return type >= StreetNamePhoneme && type <= SecondFurtherNamePhoneme; }

    virtual ~IName() = default;
    virtual const Root::CString& ToString() const = 0;
    virtual const Library::CIso& GetLangIso() const = 0;
};

class CNameImpl : public IName
{
public:
    CNameImpl(const Root::CString& text, const Library::CIso& iso) : m_text(text), m_iso(iso) {}
    // A decoded text moved in, as batch readers make names: no copy of the text on the way.
    CNameImpl(Root::CString&& text, const Library::CIso& iso) : m_text(std::move(text)), m_iso(iso) {}
    // An 8-bit text in place in a read, made the name's string at once; the view ends where the text does, so its
    // bytes are taken as they are, not searched for a zero again.
    CNameImpl(std::string_view text, const Library::CIso& iso) : m_text(std::string(text)), m_iso(iso) {}

    const Root::CString& ToString() const override { return m_text; }
    const Library::CIso& GetLangIso() const override { return m_iso; }

    static IName::Ptr Create(const Root::CString& text, const Library::CIso& iso)
    {
        return std::make_shared<const CNameImpl>(text, iso);
    }
    static IName::Ptr CreateEmpty() { return Create(Root::CString(), Library::CIso::GetInvalid()); }

private:
    const Root::CString m_text;
    const Library::CIso m_iso;
};

// The names of one batch read, in one allocation: they are made, handed out and let go together.
using NameList = std::shared_ptr<std::vector<CNameImpl>>;
}  // namespace MapReader
