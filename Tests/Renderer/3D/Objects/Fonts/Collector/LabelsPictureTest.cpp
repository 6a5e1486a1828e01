#include "Renderer/3D/Objects/Fonts/Collector/LabelsFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Pictures/PixelMatch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Labels drawn by the strings collector into a 240 x 120 target, compared with the expected PNG of their case
// (Tests/Renderer/3D/Objects/Fonts/Collector/Pictures/<case>.png) at the run's OpenGL ES level.
class GLLabelsPicture : public RendererTest::LabelsFixture
{
protected:
    void ExpectPicture(const char* name, const MorvaTest::CPicture& picture)
    {
        EXPECT_TRUE(MorvaTest::MatchesRender(
            picture, MorvaTest::SourceFolder() / "Tests/Renderer/3D/Objects/Fonts/Collector/Pictures" /
                         (std::string(name) + ".png"),
            std::string("GLLabelsPicture.") + name));
    }
    // Dark text outlined in white, as street names are drawn.
    Renderer::CTextStyleParams Street(int size)
    {
        CLowFont::CStyle style;
        style.m_ColorText = 0xFF303030u;
        style.m_ColorBorder = 0xFFFFFFFFu;
        style.m_fBorder = 1.5f;
        return Renderer::CTextStyleParams(Font("bold", size), style);
    }
};

// Six street names of Monaco in two layers and three colours, drawn in four batches of one layer, colour and atlas;
// the label's colour tints the dark text and its white outline.
TEST_F(GLLabelsPicture, TextBatchesInLayersAndColours)
{
    OnEngine(
        [&]
        {
            m_pCollector->BeginCollect();
            const struct
            {
                const char* text;
                float x;
                float y;
                uint32_t colour;
                int32_t layer;
            } labels[] = {
                {"Boulevard Albert 1er", 8, 8, 0xFFFFFFFFu, 0},    {"Quai Antoine 1er", 8, 32, 0xFFFFFFFFu, 0},
                {"Avenue de la Costa", 100, 52, 0xFF60C0FFu, 0},   {"Rue Grimaldi", 20, 76, 0xFF60C0FFu, 1},
                {"Boulevard du Larvotto", 60, 88, 0xFFFFA040u, 1}, {"Place du Casino", 120, 20, 0xFFFFA040u, 1},
            };
            for (const auto& label : labels)
                m_pCollector->AddString(false, Street(11),
                                        Text(label.text, label.x, label.y, label.colour, label.layer));
            m_pCollector->EndCollect();
            EXPECT_EQ(m_pCollector->GetDrawCalls().size(), 4u);
            ExpectPicture("text-batches", DrawLabels(0xFF806050u));
        });
}

// "Monaco" turned by 0, 30, -30 and 90 degrees about its centre, and scaled by (2, 1) and (1, 0.5).
TEST_F(GLLabelsPicture, TurnedAndScaledLabels)
{
    OnEngine(
        [&]
        {
            m_pCollector->BeginCollect();
            const struct
            {
                float x;
                float y;
                float angle;
                Library::Point2 scale;
            } labels[] = {{10, 10, 0, {1, 1}},   {80, 20, 30, {1, 1}}, {150, 20, -30, {1, 1}},
                          {200, 50, 90, {1, 1}}, {30, 70, 0, {2, 1}},  {120, 80, 0, {1, 0.5f}}};
            for (const auto& label : labels)
            {
                Renderer::CTextDrawParams draw = Text("Monaco", label.x, label.y, 0xFFFFFFFFu);
                draw.m_Angle = label.angle;
                draw.m_Scale = label.scale;
                m_pCollector->AddString(false, Street(13), draw);
            }
            m_pCollector->EndCollect();
            ExpectPicture("turned-and-scaled", DrawLabels(0xFF806050u));
        });
}
}  // namespace
