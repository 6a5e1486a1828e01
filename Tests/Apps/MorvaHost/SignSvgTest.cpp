// The host's sign pictures as text: the shield of each route number in the fill and border its shape's name gives,
// and names from the map escaped. The exit 58 sign is held to an expected picture in NavigateCommandTest.
#include "MorvaHost/SignSvg.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Navigation::CSignInfoElement;
using Shape = CRoadSignRule::ENumberShape;

// The 420 m set here is what the escaping test looks for as "in 420 m", so the two change
// together.
Navigation::CNaviSignInfo SignWith(std::vector<CSignInfoElement> elements)
{
    Navigation::CNaviSignInfo sign;
    sign.m_bIsOnRoute = true;
    sign.m_dDistance = 420.0;
    sign.m_elements = std::move(elements);
    return sign;
}

// The number format keeps its default here; a test that needs a shield fills it in afterwards.
CSignInfoElement Element(CSignInfoElement::ESignElementType type, const char* name)
{
    CSignInfoElement element;
    element.m_eType = type;
    element.m_strName = Root::CString(name);
    return element;
}

// Rectangles and the USA shield have a corner of 2.0, the numbered shapes 7.0. A name without a
// border part still gets a stroke: the fill's own colour for YellowRect, black for USAShield.
TEST(SignSvgTest, EachShieldTakesTheFillAndBorderOfItsShapesName)
{
    const struct
    {
        Shape shape;
        // Matched as one piece of text, so the order and spacing of the attributes count as well
        // as their values.
        const char* drawn;  // the shield's corner, fill and border
    } cases[] = {
        {Shape::YellowRect, R"(rx="2.0" fill="#ffd200" stroke="#ffd200")"},
        {Shape::BlueNavyRectWhiteBorder, R"(rx="2.0" fill="#1f2a60" stroke="#ffffff")"},
        {Shape::BlueRectBlackBorder, R"(rx="2.0" fill="#0057b8" stroke="#000000")"},
        {Shape::GreenEShape16WhiteBorder, R"(rx="7.0" fill="#00964b" stroke="#ffffff")"},
        {Shape::WhiteShape24BlueMexBorder, R"(rx="7.0" fill="#ffffff" stroke="#0072ce")"},
        {Shape::USAShield, R"(rx="2.0" fill="#ffffff" stroke="#000000")"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.shape));
        CSignInfoElement number = Element(CSignInfoElement::RouteNumber, "A8");
        // The format's text "A 8" differs from the element's name "A8" by a space, so finding "A
        // 8" below shows that the shield draws the format's text.
        number.m_numberFormat = {c.shape, Root::CString("A 8"), ESignColor::White};
        const std::string svg = MorvaHost::DrawSignsSvg({SignWith({number})});
        const size_t shield = svg.find("<g class=\"route-number\">");
        // Both searches below start at the shield, so that the same colours earlier in the picture
        // cannot satisfy them. Without a shield there is no place to start from, hence the
        // assertion that ends the test.
        ASSERT_NE(shield, std::string::npos) << svg;
        EXPECT_NE(svg.find(c.drawn, shield), std::string::npos) << svg;
        EXPECT_NE(svg.find(R"(fill="#ffffff" text-anchor="middle">A 8</text>)", shield), std::string::npos) << svg;
    }
}

// The element with nothing set stands between two filled ones: it must not stop the drawing, and
// the exit number after it must still appear.
TEST(SignSvgTest, NamesAreEscapedAndAnEmptyListIsRefused)
{
    const std::string svg =
        MorvaHost::DrawSignsSvg({SignWith({Element(CSignInfoElement::PlaceName, "Cap & <Martin>"), CSignInfoElement{},
                                           Element(CSignInfoElement::ExitNumber, "57")})});
    EXPECT_NE(svg.find(">Cap &amp; &lt;Martin&gt;</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<g class=\"exit-number\">"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">in 420 m</text>"), std::string::npos) << svg;
    EXPECT_THROW(MorvaHost::DrawSignsSvg({}), std::invalid_argument);
}
}  // namespace
