#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/Common/ValueInterfaces.h"

#include <cstdint>

namespace Library
{
// One colour, packed in 32 bits with red in the lowest byte and alpha in the highest: a skin resource of its own
// ("Library::CColor", read from "0x" and eight hexadecimal digits red, green, blue, alpha) and a value that style
// classes embed. Effects read it as four floats through IResourceFloatVec4.
//
//   Library::CColor red(255, 0, 0, 128);   // ColorRef() == 0x800000FF
//   Library::Point4 rgba = red.GetFloatVec4(Root::CString());
class CColor : public CResource, public IResourceFloatVec4
{
    DECLARE_CLASS(Library::CColor)

public:
    CColor() = default;
    CColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
    explicit CColor(uint32_t packed) : m_color(packed) {}
    // Each channel times 255, truncated toward zero, its low 8 bits kept (no clamping).
    explicit CColor(const Point4& rgba) { SetColor(rgba); }

    uint8_t r() const { return static_cast<uint8_t>(m_color); }
    uint8_t g() const { return static_cast<uint8_t>(m_color >> 8); }
    uint8_t b() const { return static_cast<uint8_t>(m_color >> 16); }
    uint8_t a() const { return static_cast<uint8_t>(m_color >> 24); }
    uint32_t ColorRef() const { return m_color; }
    void SetColor(const Point4& rgba);

    int32_t GetSize(EMemTarget target) const override { return target == MtMem ? 56 : 0; }
    // Each channel divided by 255, whatever the key.
    Point4 GetFloatVec4(const Root::CString& key) const override;
    // {"color"}
    std::vector<Root::CString> EnumerateFloatVec4InterfacesKeys() const override;

    bool operator==(const CColor& other) const { return m_color == other.m_color; }

private:
    uint32_t m_color = 0;
};
}  // namespace Library
