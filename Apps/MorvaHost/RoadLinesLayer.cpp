/*
 * Draws the roads given to Show as lines on the flat map. Init has to run before Show, because it
 * reads the colours and the effect that Show builds the lines with. Show keeps the finished
 * objects in m_Lines, and Update places them for each frame and lists them for drawing. Both rest
 * on m_Middle: the points are stored relative to it and the matrix puts them back there.
 */
#include "MorvaHost/RoadLinesLayer.h"

#include "MorvaHost/FrameColours.h"

#include "Map/Source/Map/Utils/Tools/C3DTools.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <string>

namespace Map
{
void CRoadsGroup::Init()
{
    std::string failure;
    const std::optional<MorvaHost::FrameColours> colours =
        MorvaHost::ReadFrameColours(GetView()->GetSkinManager(), failure);
    // m_Colours then stays empty, which makes Show return before it builds a line.
    if (!colours)
    {
        MORVA_LOG(Error) << "the road lines draw nothing: " << failure;
        return;
    }
    m_Colours = colours->roads;
    m_Effect = MorvaHost::LoadRoadLinesEffect();
}

void CRoadsGroup::Update(float /*frameSeconds*/)
{
    if (m_Lines.empty() || GetView()->GetLod() > 0 || !GetVisibleArea().IsValid())
        return;
    const Renderer::CCamera& camera = GetView()->GetFlatCamera();
    const Library::Point3 stretch(camera.m_fCorrectionX, 1.0f, 1.0f);
    const Library::Point3d middle(m_Middle.lX, m_Middle.lY, 0.0);
    for (const std::unique_ptr<Renderer::CGeometryObject>& lines : m_Lines)
    {
        C3DTools::SetObjectMatrix(*lines, middle, 1.0f, *GetView(), nullptr, &stretch, ObjectKeepsOrientation);
        // Only a bare pointer is listed; m_Lines goes on owning the object.
        m_vecObjects.push_back({lines.get(), {}});
    }
}

void CRoadsGroup::Show(const std::vector<MorvaHost::PictureRoad>& roads)
{
    // Counted before the early return, so RoadCount gives the roads handed over even when none can
    // be drawn.
    m_nRoads = roads.size();
    m_Lines.clear();
    if (!m_Colours || roads.empty())
        return;
    Library::LONGRECT box = Library::LONGRECT::Invalid;
    for (const MorvaHost::PictureRoad& road : roads)
        for (const Library::LONGPOSITION& point : road.points)
            box.Grow(point.lX, point.lY);
    m_Middle = box.GetCenter();
    // East, up and south of the middle, in map units; the matrix stretches east by the flat camera's correction.
    const auto place = [this](const Library::LONGPOSITION& point)
    {
        // The middle is subtracted before the conversion to float, which holds every whole number
        // only up to 16777216; at 100000 units a degree, longitude 180 is already 18000000.
        return Library::Point3(static_cast<float>(point.lX - m_Middle.lX), 0.0f,
                               static_cast<float>(-(point.lY - m_Middle.lY)));
    };
    m_Lines = MorvaHost::RoadLineObjects(roads, *m_Colours, place, m_Effect, Renderer::CObject3D::TtCameraAndObject);
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CRoadsGroup, C3DMapBaseGroup)
END_REGISTER_CLASS()
