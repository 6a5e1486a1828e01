/*
 * Turns a road number into a shield label by swapping the official prefix for the displayed one.
 * PostDeserialize splits the two stored texts into parallel lists of patterns and prefixes, and
 * Match walks the patterns in order, taking the prefix at the same position. Match reads only
 * those lists, so a rule that has not been through PostDeserialize fits no number.
 */
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignRule.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/String/CStringTokenizer.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{
// "NONE" becomes an empty entry that still takes up its position, which keeps patterns and
// prefixes paired by index: "A|NONE" gives "A" at 0 and an empty text at 1.
std::vector<Root::CString> Entries(const Root::CString& text)
{
    std::vector<Root::CString> entries;
    Root::CStringTokenizer tokens(text, /*keepDelimiter=*/false, Root::CString("|"));
    while (tokens.HasMoreTokens())
    {
        Root::CString entry = tokens.NextToken();
        entries.push_back(entry == "NONE" ? Root::CString() : entry);
    }
    return entries;
}

// Tests only the start of number, so "A?" fits "A12" but not "A". An empty pattern fits every
// number, even an empty one.
bool Fits(std::string_view pattern, std::string_view number)
{
    // Keeps number[i] within bounds in the loop below.
    if (number.size() < pattern.size())
        return false;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] != '?' && pattern[i] != number[i])
            return false;
    }
    return true;
}
}  // namespace

// Assigns both lists anew, so a repeated call does not pile up entries. Later changes to m_prefix
// or m_official reach Match only after another call.
bool CRoadSignRule::PostDeserialize()
{
    m_prefixes = Entries(m_prefix);
    m_patterns = Entries(m_official);
    return true;
}

bool CRoadSignRule::Match(const Root::CString& number, Root::CString& label) const
{
    const std::string_view digits(number.GetBuffer(), number.GetBufferSize());
    // The first fitting pattern wins, so a longer pattern must stand before a shorter one that
    // begins it, and an empty pattern hides all that follow.
    for (size_t i = 0; i < m_patterns.size(); ++i)
    {
        const std::string_view pattern(m_patterns[i].GetBuffer(), m_patterns[i].GetBufferSize());
        if (!Fits(pattern, digits))
            continue;
        // With three patterns and two prefixes, pattern 2 takes prefix 1. The empty test comes
        // first because size() - 1 would wrap around on an empty list.
        const Root::CString prefix = m_prefixes.empty() ? Root::CString() : m_prefixes[std::min(i, m_prefixes.size() - 1)];
        std::string text(prefix.GetBuffer(), prefix.GetBufferSize());
        text.append(digits.substr(pattern.size()));
        for (size_t at = 0; at < text.size() && at < digits.size() && text[at] == '?'; ++at)
            text[at] = digits[at];
        label = Root::CString(text.c_str(), static_cast<int>(text.size()));
        return true;
    }
    return false;
}

// A new constant needs an entry here besides the one in the enum, as rules are stored by constant
// name.
BEGIN_REGISTER_ENUM(CRoadSignRule::ENumberShape)
ENUM_CONST(BrownRect) ENUM_CONST(WhiteRect) ENUM_CONST(BlueRect) ENUM_CONST(RedRect) ENUM_CONST(OrangeRect)
ENUM_CONST(YellowRect) ENUM_CONST(BlueNavyRect) ENUM_CONST(GreenERect) ENUM_CONST(GreenARect)
ENUM_CONST(GreenERectWhiteBorder) ENUM_CONST(GreenERectBlackBorder) ENUM_CONST(BlueRectWhiteBorder)
ENUM_CONST(BlueRectBlackBorder) ENUM_CONST(RedRectWhiteBorder) ENUM_CONST(RedRectBlackBorder)
ENUM_CONST(YellowRectBlackBorder) ENUM_CONST(YellowRectWhiteBorder) ENUM_CONST(WhiteRectBlackBorder)
ENUM_CONST(WhiteRectGreenEBorder) ENUM_CONST(GreenARectGreenEBorder) ENUM_CONST(BlueNavyRectWhiteBorder)
ENUM_CONST(WhiteRectYellowBorder) ENUM_CONST(BlueShape1) ENUM_CONST(BlueNavyShape2) ENUM_CONST(GreenEShape2)
ENUM_CONST(GreenEShape3) ENUM_CONST(GreenAShape4) ENUM_CONST(RedShape5) ENUM_CONST(BlueShape5) ENUM_CONST(BlueShape6)
ENUM_CONST(RedShape6) ENUM_CONST(GreenEShape6) ENUM_CONST(BrownShape7) ENUM_CONST(RedShape8) ENUM_CONST(RedShape9)
ENUM_CONST(RedShape10) ENUM_CONST(BlackShape11WhiteBorder) ENUM_CONST(WhiteShape12BlueNavyBorder)
ENUM_CONST(YellowShape13GreenABorder) ENUM_CONST(WhiteShape14GreenEBorder) ENUM_CONST(WhiteShape15BlackBorder)
ENUM_CONST(GreenEShape16WhiteBorder) ENUM_CONST(BlueShape17WhiteBorder) ENUM_CONST(WhiteShape17BlackBorder)
ENUM_CONST(GreenEShape18WhiteBorder) ENUM_CONST(BlueShape18BlackBorder) ENUM_CONST(YellowShape18BlackBorder)
ENUM_CONST(OrangeShape19BlackBorder) ENUM_CONST(WhiteShape20BlackBorder) ENUM_CONST(WhiteShape21BlackBorder)
ENUM_CONST(WhiteShape22BlackBorder) ENUM_CONST(OrangeShape23WhiteBorder) ENUM_CONST(WhiteShape24BlueMexBorder)
ENUM_CONST(WhiteShape24RedBorder) ENUM_CONST(WhiteShape24GreenEBorder) ENUM_CONST(WhiteShape24BlackBorder)
ENUM_CONST(BlueMexShape) ENUM_CONST(RedMexShape) ENUM_CONST(GreenESauShape1) ENUM_CONST(GreenESauShape2)
ENUM_CONST(GreenESauShape3) ENUM_CONST(BlueRedCanShape) ENUM_CONST(USAShield)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(CRoadSignRule, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_prefix, "prefix", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_official, "official", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_eTextColor, "textColor", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_shapes, "shapes", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_shape, "shape", Root::MfSer)
END_REGISTER_CLASS()
