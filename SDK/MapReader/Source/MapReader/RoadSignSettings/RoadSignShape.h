#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>

// The colours of shields, their icons and their texts. Stored in "roadsigns.xml" by the constant's name
// ("ESignColor::Red"), so the names and values never change.
enum class ESignColor : int32_t
{
    Black = 1,
    White = 2,
    GreenE = 3,
    GreenA = 4,
    Blue = 5,
    BlueNavy = 6,
    BlueMex = 7,
    Red = 8,
    Yellow = 9,
    Orange = 10,
    Brown = 11,
};
DECLARE_ENUM(ESignColor)

// One icon layer of a shield: an icon by name ("RECT" a plain rectangle) in a colour.
class CRoadSignShape : public Root::CBaseObject
{
    DECLARE_CLASS(CRoadSignShape)

public:
    bool PostDeserialize() override;

    bool IsRect() const { return m_bRect; }
    const Root::CString& GetIcon() const { return m_icon; }
    // The icon's name hash (Root::CString::GetIntHash), the key under which the road layer keeps its image.
    uint32_t GetIconHash() const { return m_nIconHash; }
    ESignColor GetIconColor() const { return m_eIconColor; }

    Root::CString m_icon;
    ESignColor m_eIconColor = static_cast<ESignColor>(0);

private:
    bool m_bRect = false;
    uint32_t m_nIconHash = 0;
};
