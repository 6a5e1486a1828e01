#pragma once

#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignShape.h"

#include <vector>

// One shield rule: the road numbers it takes (patterns of the official prefixes, "?" for any byte), the prefixes it
// shows in their place, the shield's shape and colours. Patterns and prefixes are stored as texts of entries
// separated by "|", "NONE" standing for an empty entry.
class CRoadSignRule : public Root::CBaseObject
{
    DECLARE_CLASS(CRoadSignRule)

public:
    // Stored in "roadsigns.xml" by the constant's name ("CRoadSignRule::ENumberShape::BlueRect"), so the names
    // and values never change.
    enum class ENumberShape : int32_t
    {
        BrownRect = 1, WhiteRect, BlueRect, RedRect, OrangeRect, YellowRect, BlueNavyRect, GreenERect, GreenARect,
        GreenERectWhiteBorder, GreenERectBlackBorder, BlueRectWhiteBorder, BlueRectBlackBorder, RedRectWhiteBorder,
        RedRectBlackBorder, YellowRectBlackBorder, YellowRectWhiteBorder, WhiteRectBlackBorder, WhiteRectGreenEBorder,
        GreenARectGreenEBorder, BlueNavyRectWhiteBorder, WhiteRectYellowBorder, BlueShape1, BlueNavyShape2,
        GreenEShape2, GreenEShape3, GreenAShape4, RedShape5, BlueShape5, BlueShape6, RedShape6, GreenEShape6,
        BrownShape7, RedShape8, RedShape9, RedShape10, BlackShape11WhiteBorder, WhiteShape12BlueNavyBorder,
        YellowShape13GreenABorder, WhiteShape14GreenEBorder, WhiteShape15BlackBorder, GreenEShape16WhiteBorder,
        BlueShape17WhiteBorder, WhiteShape17BlackBorder, GreenEShape18WhiteBorder, BlueShape18BlackBorder,
        YellowShape18BlackBorder, OrangeShape19BlackBorder, WhiteShape20BlackBorder, WhiteShape21BlackBorder,
        WhiteShape22BlackBorder, OrangeShape23WhiteBorder, WhiteShape24BlueMexBorder, WhiteShape24RedBorder,
        WhiteShape24GreenEBorder, WhiteShape24BlackBorder, BlueMexShape, RedMexShape, GreenESauShape1,
        GreenESauShape2, GreenESauShape3, BlueRedCanShape, USAShield,
    };

    bool PostDeserialize() override;

    // True, with the label in label, when a pattern fits the start of number: the label is the prefix of the same
    // place (the last one when there are fewer) followed by the rest of the number, its leading "?" filled from
    // the number. False, label untouched, otherwise.
    bool Match(const Root::CString& number, Root::CString& label) const;

    Root::CString m_prefix;
    Root::CString m_official;
    ESignColor m_eTextColor = static_cast<ESignColor>(0);
    std::vector<CRoadSignShape> m_shapes;
    ENumberShape m_shape = static_cast<ENumberShape>(0);

private:
    std::vector<Root::CString> m_prefixes;
    std::vector<Root::CString> m_patterns;
};
DECLARE_ENUM(CRoadSignRule::ENumberShape)
