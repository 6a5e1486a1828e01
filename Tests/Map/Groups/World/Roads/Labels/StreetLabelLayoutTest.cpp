// Street names laid along their lines on screen: the upright rotation, the whole name on a long segment, the words
// of a name following a line too short for it, and every way a layout fails. Screens are stated as the screen
// points of a line; every character measures 10 by 12 pixels.
#include "Map/Source/Map/Groups/World/Roads/Labels/StreetLabelLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Library::Point2;

class LineOnScreen : public Map::IStreetScreen
{
public:
    explicit LineOnScreen(std::vector<Point2> points, std::set<size_t> hidden = {})
        : m_points(std::move(points)), m_hidden(std::move(hidden))
    {
    }

    size_t PointCount() const override { return m_points.size(); }
    bool PointOnScreen(size_t index, Point2& screen) const override
    {
        screen = m_points[index];
        return !m_hidden.contains(index);
    }
    bool SegmentMiddleOnScreen(size_t index, Point2& screen) const override
    {
        screen = (m_points[index] + m_points[index + 1]) * 0.5f;
        return true;
    }
    Library::CSize TextSize(const Root::CStringHashKey& text) const override
    {
        return Library::CSize{static_cast<int>(text.GetText().GetBufferSize()) * m_nCharWidth, 12};
    }
    // A view 280 pixels wide.
    bool IsInView(const Point2& screen) const override { return screen.x >= 0.0f && screen.x <= 280.0f; }

    int m_nCharWidth = 10;

private:
    std::vector<Point2> m_points;
    std::set<size_t> m_hidden;
};

// The point at the distance along the rotation, with y growing downwards.
Point2 Along(const Point2& from, float degrees, float distance)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    return Point2(from.x + std::cos(radians) * distance, from.y - std::sin(radians) * distance);
}

// A segment on screen and the rotation of text along it.
struct SegmentCase
{
    const char* name;
    Point2 from;
    Point2 to;
    float angle;
};

// The turn between two rotations, whole turns aside.
float Turn(float actual, float expected)
{
    return std::abs(Library::AngleDegrees::Difference(expected, actual).Get());
}

std::string Texts(const std::vector<Map::Label>& labels)
{
    std::string texts;
    for (const Map::Label& label : labels)
        texts += std::string(texts.empty() ? "" : "/") + label.text.GetText().GetBuffer();
    return texts;
}

// Whatever way a segment runs on screen, text along it reads from left to right: its baseline never points left.
TEST(StreetLabelLayoutTest, TheRotationAlongASegmentIsNeverUpsideDown)
{
    const SegmentCase cases[] = {
        {"to the right", {0, 0}, {10, 0}, 0.0f},
        {"to the left", {10, 0}, {0, 0}, 0.0f},
        {"up", {0, 10}, {0, 0}, 90.0f},
        {"down", {0, 0}, {0, 10}, 270.0f},
        {"down to the right", {0, 0}, {10, 10}, 315.0f},
        {"up to the left", {10, 10}, {0, 0}, 315.0f},
        {"up to the right", {0, 10}, {10, 0}, 45.0f},
        {"down to the left", {10, 0}, {0, 10}, 45.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const float angle = Map::UprightAngle(c.from, c.to);
        EXPECT_LT(Turn(angle, c.angle), 0.01f);
        EXPECT_TRUE((angle >= 0.0f && angle <= 90.0f) || (angle >= 270.0f && angle < 360.0f));
        EXPECT_GE(std::cos(angle * 3.14159265f / 180.0f), -1e-6f);
    }
}

// On a segment longer than the name by a fifth the whole name stands on the segment's middle, turned with it.
TEST(StreetLabelLayoutTest, ALongSegmentTakesTheWholeNameOnItsMiddle)
{
    const SegmentCase cases[] = {
        {"left to right", {0, 100}, {200, 100}, 0.0f},
        {"right to left", {200, 100}, {0, 100}, 0.0f},
        {"rising", {100, 200}, Along({100, 200}, 30.0f, 160.0f), 30.0f},
        {"falling", {100, 0}, Along({100, 0}, -40.0f, 160.0f), 320.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Map::Label> labels =
            Map::LayOutStreetName(LineOnScreen({c.from, c.to}), Root::CStringHashKey("Rue Grimaldi"), 0);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(Texts(labels), "Rue Grimaldi");
        EXPECT_LT(Turn(labels[0].angle.Get(), c.angle), 0.01f);
        EXPECT_EQ(labels[0].size, (Library::CSize{120, 12}));
        const Point2 middle = (c.from + c.to) * 0.5f;
        EXPECT_NEAR(labels[0].position.x, middle.x - 60.0f, 1e-3f);
        EXPECT_NEAR(labels[0].position.y, middle.y - 6.0f, 1e-3f);
    }
}

// A segment too short for the name: drawn left to right, its first word ends at the segment's end and the second
// starts there on the next segment; drawn right to left, the last word starts at the segment's end and the first
// ends there on the next one, so that the name still reads in order.
TEST(StreetLabelLayoutTest, TheWordsOfANameFollowTheLineOn)
{
    const struct
    {
        const char* name;
        std::vector<Point2> line;
        std::string texts;
        std::vector<float> lefts;
    } cases[] = {
        {"left to right", {{0, 100}, {50, 100}, {150, 100}}, "Rue/Grimaldi", {20.0f, 50.0f}},
        {"right to left", {{190, 100}, {100, 100}, {0, 100}}, "Grimaldi/Rue", {100.0f, 70.0f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Map::Label> labels =
            Map::LayOutStreetName(LineOnScreen(c.line), Root::CStringHashKey("Rue Grimaldi"), 0);
        EXPECT_EQ(Texts(labels), c.texts);
        ASSERT_EQ(labels.size(), c.lefts.size());
        for (size_t i = 0; i < labels.size(); ++i)
        {
            EXPECT_NEAR(labels[i].position.x, c.lefts[i], 1e-3f) << i;
            EXPECT_NEAR(labels[i].position.y, 94.0f, 1e-3f) << i;
            EXPECT_LT(Turn(labels[i].angle.Get(), 0.0f), 1e-3f) << i;
        }
    }
}

// Pieces may turn against each other by up to 60 degrees, and the words on a bend follow it.
TEST(StreetLabelLayoutTest, PiecesTurnWithTheLineUpToSixtyDegrees)
{
    const Point2 bend{25, 100};
    const struct
    {
        const char* name;
        float turn;
        size_t labels;
    } cases[] = {
        {"gently", 30.0f, 2u}, {"just within", 59.5f, 2u}, {"just beyond", 60.5f, 0u}, {"down sharply", -75.0f, 0u}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Map::Label> labels = Map::LayOutStreetName(
            LineOnScreen({{0, 100}, bend, Along(bend, c.turn, 40.0f)}), Root::CStringHashKey("Ab Cd"), 0);
        ASSERT_EQ(labels.size(), c.labels);
        if (c.labels == 0)
            continue;
        EXPECT_LT(Turn(labels[1].angle.Get(), c.turn), 0.01f);
        // The second piece starts at the bend.
        const Point2 start = Along(labels[1].position + Point2(10.0f, 6.0f), c.turn + 180.0f, 10.0f);
        EXPECT_NEAR(start.x, bend.x, 1e-3f);
        EXPECT_NEAR(start.y, bend.y, 1e-3f);
    }
}

// A layout that cannot be completed gives no label at all, rather than part of the name.
TEST(StreetLabelLayoutTest, ANameThatDoesNotFitGetsNoLabel)
{
    const std::vector<Point2> shortLine{{0, 100}, {40, 100}, {80, 100}};
    const struct
    {
        const char* name;
        LineOnScreen screen;
        const char* text;
        size_t segment;
    } cases[] = {
        {"longer than its line", LineOnScreen(shortLine), "Rue du Portier", 0},
        {"one word longer than its segment", LineOnScreen({{0, 100}, {50, 100}}), "Grimaldi", 0},
        {"a first word longer than its segment", LineOnScreen({{0, 100}, {25, 100}, {150, 100}}), "Rue Grimaldi", 0},
        {"the last segment's end", LineOnScreen(shortLine), "Ab", 2},
        {"past the end", LineOnScreen(shortLine), "Ab", 7},
        {"its segment's end behind the camera", LineOnScreen({{0, 100}, {200, 100}}, {1}), "Rue", 0},
        {"a later point behind the camera", LineOnScreen(shortLine, {2}), "Rue Grimaldi", 0},
        {"a text that measures nothing", LineOnScreen({{0, 100}, {200, 100}}), "", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Texts(Map::LayOutStreetName(c.screen, Root::CStringHashKey(c.text), c.segment)), "");
    }
}

TEST(StreetLabelLayoutTest, ANameSplitsAtItsFirstSpace)
{
    const struct
    {
        const char* text;
        bool reverse;
        const char* first;
        const char* second;
    } cases[] = {
        {"Avenue de la Costa", false, "Avenue", "de la Costa"},
        {"Avenue de la Costa", true, "de la Costa", "Avenue"},
        {"Grimaldi", false, "Grimaldi", ""},
        {"Grimaldi", true, "Grimaldi", ""},
        {" Costa", false, "", "Costa"},
        {"Rue\xC2\xA0Grimaldi", false, "Rue\xC2\xA0Grimaldi", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + (c.reverse ? " reversed" : ""));
        const auto [first, second] = Map::SplitByDelimiter(Root::CStringHashKey(c.text), c.reverse);
        EXPECT_EQ(first, Root::CStringHashKey(c.first));
        EXPECT_EQ(second, Root::CStringHashKey(c.second));
    }
}

// A label claims squares twice its height a side along its baseline, as many as its width needs, the last at the
// baseline's end.
// A line of 20-pixel segments, each shorter than the name, from x = 0 to 300 at y = 100 (the name 130 pixels wide),
// in a view 280 pixels wide:
//
//   gentle     ~~~~~~~~~~~~~~~~~~~~~~~~~~   1 pixel up and down: the whole name on the middle of its part in view
//   zigzag     /\/\/\/\/\/\/\/\/\/\/\/\/\/\   15 pixels up and down: no label
//   half       /\/\/\/\/\/\/\____________   straight from x = 140 on: the name there, past the middle, in view
//
// Before, a line whose segments were all shorter than its name carried none.
TEST(StreetLabelLayoutTest, ANameLiesWhereTheLineRunsStraightForItsLength)
{
    const auto line = [](float wave, float straightFrom)
    {
        std::vector<Point2> points;
        for (int i = 0; i <= 15; ++i)
        {
            const float x = 20.0f * static_cast<float>(i);
            points.emplace_back(x, 100.0f + (x >= straightFrom ? 0.0f : (i % 2 == 0 ? wave : -wave)));
        }
        return points;
    };
    const struct
    {
        const char* name;
        std::vector<Point2> points;
        bool placed;
        float leastX;  // of the label's centre
    } cases[] = {
        {"gentle", line(1.0f, 1000.0f), true, 120.0f},
        {"zigzag", line(15.0f, 1000.0f), false, 0.0f},
        {"half", line(15.0f, 140.0f), true, 200.0f},
        {"too short", {{0, 100}, {20, 101}, {40, 100}, {60, 101}}, false, 0.0f},
    };
    const Root::CStringHashKey name("Rue Grimaldi");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const LineOnScreen screen(c.points);
        EXPECT_TRUE(Map::LayOutStreetName(screen, name, c.points.size() / 2).empty());
        const std::vector<Map::Label> labels = Map::LayOutStreetNameAlongLine(screen, name);
        ASSERT_EQ(labels.size(), c.placed ? 1u : 0u);
        if (!c.placed)
            continue;
        const Point2 centre = labels[0].position + Point2(static_cast<float>(labels[0].size.cx) * 0.5f,
                                                          static_cast<float>(labels[0].size.cy) * 0.5f);
        EXPECT_GE(centre.x, c.leastX);
        EXPECT_LE(centre.x + static_cast<float>(labels[0].size.cx) * 0.5f, 280.0f);
        EXPECT_NEAR(centre.y, 100.0f, 1.5f);
        EXPECT_TRUE(labels[0].angle.Get() < 2.0f || labels[0].angle.Get() > 358.0f) << labels[0].angle.Get();
    }
}

// A line straight for 80 pixels, then bent up by 30 degrees for 110 more: the whole name (130 pixels) fits neither
// leg and bends too much across them, its words each fit one: "Rue" level on the first, "Grimaldi" turned about 30
// degrees on the second.
TEST(StreetLabelLayoutTest, TheWordsOfANameLieOnStraightLegsOfABentLine)
{
    std::vector<Point2> points;
    for (int i = 0; i <= 8; ++i)
        points.emplace_back(10.0f * static_cast<float>(i), 100.0f);
    for (int i = 1; i <= 11; ++i)
        points.push_back(Along({80.0f, 100.0f}, 30.0f, 10.0f * static_cast<float>(i)));
    const std::vector<Map::Label> labels =
        Map::LayOutStreetNameAlongLine(LineOnScreen(points), Root::CStringHashKey("Rue Grimaldi"));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(std::string(labels[0].text.GetText().GetBuffer()), "Rue");
    EXPECT_EQ(std::string(labels[1].text.GetText().GetBuffer()), "Grimaldi");
    EXPECT_NEAR((labels[0].angle - Library::AngleDegrees(0.0f)).Range180().Get(), 0.0f, 1.0f);
    EXPECT_NEAR(labels[1].angle.Get(), 30.0f, 5.0f);
}

// A label 60 pixels wide and 12 high, centred at (40, 26): its squares 14.4 pixels a side (the text's height and a
// fifth of it around) from one end of its baseline to the other, 12 pixels apart, so that a neighbour's name may
// come as close as a person still reads apart (they were twice its height, from a square's width in).
TEST(StreetLabelLayoutTest, CoverSquaresRunAlongTheRotatedBaseline)
{
    const struct
    {
        const char* name;
        float angle;
        std::vector<Point2> centres;
    } cases[] = {
        {"level", 0.0f, {{10, 26}, {22, 26}, {34, 26}, {46, 26}, {58, 26}, {70, 26}}},
        {"upright", 90.0f, {{40, 56}, {40, 44}, {40, 32}, {40, 20}, {40, 8}, {40, -4}}},
        {"falling", 270.0f, {{40, -4}, {40, 8}, {40, 20}, {40, 32}, {40, 44}, {40, 56}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Map::Label label{Root::CStringHashKey("Portier"), c.angle, {10, 20}, {60, 12}};
        const std::vector<Library::TRect<float>> squares = Map::CoverSquares({label});
        ASSERT_EQ(squares.size(), c.centres.size());
        for (size_t i = 0; i < squares.size(); ++i)
        {
            EXPECT_NEAR(squares[i].left, c.centres[i].x - 7.2f, 1e-3f) << i;
            EXPECT_NEAR(squares[i].top, c.centres[i].y - 7.2f, 1e-3f) << i;
            EXPECT_NEAR(squares[i].right - squares[i].left, 14.4f, 1e-3f) << i;
            EXPECT_NEAR(squares[i].bottom - squares[i].top, 14.4f, 1e-3f) << i;
        }
    }
    EXPECT_EQ(Map::CoverSquares({Map::Label{Root::CStringHashKey("A"), 0.0f, {0, 0}, {1, 12}}}).size(), 2u);
    EXPECT_TRUE(Map::CoverSquares({Map::Label{Root::CStringHashKey("A"), 0.0f, {0, 0}, {10, 0}}}).empty());
}
}  // namespace
