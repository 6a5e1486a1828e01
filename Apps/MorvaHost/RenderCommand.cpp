#include "MorvaHost/RenderCommand.h"

#include "MorvaHost/FrameColours.h"
#include "MorvaHost/HostLog.h"
#include "MorvaHost/MapLoad.h"
#include "MorvaHost/RoadLines.h"
#include "MorvaHost/SearchSession.h"
#include "MorvaHost/ShaderFailure.h"
#include "MorvaHost/StreetLabels.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Gui/CGui.h"
#include "Renderer/Source/3D/Gui/CSkinEditorGuiObject.h"
#include "Renderer/Source/3D/Gui/Panels/CLogGuiObject.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"
#include "Renderer/Source/3D/Objects/Fonts/CTextureAtlasManager.h"
#include "Renderer/Source/3D/Resources/Effects/CEffectManager.h"
#include "Renderer/Source/3D/Resources/Shaders/CShaderFiles.h"
#include "Renderer/Source/Resources/CResourceManagers.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Skin/Editor/CSkinResEditor.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/File/CFile.h"
#include "PAL/Graphics/GL/CPngHostView.h"
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Debug/CDebug.h"
#include "Root/Source/Log/Log.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
using Library::Point3;
using Renderer::CGeometryObject;

constexpr int32_t kHalfSide = 600;  // 1e-5 degree of latitude: the box is about 1.3 km a side
constexpr const char* kSkinConfiguration = "res/skin/skin_config.xml";

// The frame's colours from the skin set "default" of the resources' skins; nothing, and why, when the skins cannot
// be read or lack one of the colours.
std::optional<FrameColours> ReadDefaultColours(std::string& failure)
{
    Library::CSkinManager skins;
    if (!skins.Init(Root::CFilePath(kSkinConfiguration)) || !skins.SetActiveSkin({Root::CString("default")}, false))
    {
        failure = std::string("the skin set \"default\" cannot be read from ") + kSkinConfiguration;
        for (const std::string& problem : skins.GetProblems())
            failure += "; " + problem;
        return std::nullopt;
    }
    return ReadFrameColours(skins, failure);
}

// The roads' group: one line object per kind of road, the camera above the box's centre, and the street names'
// labels when there are any.
class CRoadsGroup : public Renderer::CGeometryGroup
{
public:
    const Renderer::CCamera& GetCamera() const override { return m_Camera; }
    void Update(float /*frameTime*/) override
    {
        for (const std::unique_ptr<CGeometryObject>& object : m_vecLines)
            m_vecObjects.push_back({object.get(), {}});
        if (m_pLabels)
            m_nLabels = m_pLabels->Queue(Renderer::CEngine::ms_pEngine->GetFontDrawer(), m_Camera);
    }

    Renderer::CCamera m_Camera;
    std::vector<std::unique_ptr<CGeometryObject>> m_vecLines;
    std::unique_ptr<StreetLabels> m_pLabels;
    size_t m_nLabels = 0;
};

// The box's points in a plane of its own: 1e-5 degree of latitude a unit, x east, y north, the centre at 0.
Point3 OnPlane(const Library::LONGPOSITION& point, const Library::LONGPOSITION& centre)
{
    const double east = std::cos(centre.lY * 1e-5 * 3.14159265358979 / 180.0);
    return Point3(static_cast<float>((point.lX - centre.lX) * east), static_cast<float>(point.lY - centre.lY), 0.0f);
}

std::vector<StreetLine> NamedStreets(const std::vector<PictureRoad>& roads, const Library::LONGPOSITION& centre)
{
    std::vector<StreetLine> streets;
    for (const PictureRoad& road : roads)
    {
        if (road.name.empty())
            continue;
        StreetLine& street = streets.emplace_back(StreetLine{road.name, {}});
        for (const Library::LONGPOSITION& point : road.points)
            street.points.push_back(OnPlane(point, centre));
    }
    return streets;
}

// The labels drawn and the atlases that hold their pictures; this frame made the atlases, whose ids count from 0.
void PrintLabels(const CRoadsGroup& group)
{
    std::printf("labels: %zu of %zu street names drawn\n", group.m_nLabels, group.m_pLabels->NameCount());
    const Renderer::CTextureAtlasManager& atlases = Renderer::CTextureAtlasManager::ref();
    for (unsigned int id = 0; id < static_cast<unsigned int>(atlases.GetHoldersNum()); ++id)
        if (const Library::ResPtr<Renderer::CTextureAtlas> atlas = atlases.Find(id))
            std::printf("atlas %u: %dx%d, %.1f%% used\n", id, atlas->GetWidth(), atlas->GetHeight(),
                        static_cast<double>(atlas->GetOccupancy()) * 100.0);
}

// Straight down on the box from the height at which it fills the shorter side of the picture.
Renderer::CCamera TopDown(const RenderArguments& arguments)
{
    const float height = static_cast<float>(kHalfSide) / std::tan(22.5f * 3.14159265f / 180.0f);
    Renderer::CFOV fov;
    fov.Set(45.0f, Library::CSize{arguments.width, arguments.height});
    fov.SetNearFar(height * 0.5f, height * 2.0f);
    Renderer::CCamera camera;
    camera.SetFOV(fov);
    camera.SetTranslationLocal(Point3(0, 0, height));
    camera.SetRotationRad(Point3(0, 0, 0));
    camera.Update();
    return camera;
}

// The developer GUI as a map window with one has it: the engine's panels, the host's log and the skin editor over the
// shipped skins ("default" active), shown with every panel open, the stored GUI values kept as they were.
struct HostPanels
{
    HostPanels(Renderer::CEngine& engine, Library::CDispatcher& dispatcher)
    {
        if (!skins.Init(Root::CFilePath("res/skin/skin_config.xml")) ||
            !skins.SetActiveSkin({Root::CString("default")}, false))
            MORVA_LOG(Warn) << "the skins cannot be read: the skin editor shows none";
        Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
        const Root::CString visible(settings[Library::MapGuiVisible]);
        const Root::CString views(settings[Library::MapGuiViews]);
        settings[Library::MapGuiVisible] = Root::CString("1");
        settings[Library::MapGuiViews] = Root::CString(
            "Basic Renderer Stats\nThreading\nRenderer resources\nResource manager\nFile operations\nLog\nSkin Editor");
        gui = std::make_unique<Renderer::CGui>();
        settings[Library::MapGuiVisible] = visible;
        settings[Library::MapGuiViews] = views;
        engine.RegisterEngineGuiObjects(*gui, dispatcher);
        Renderer::CLogGuiObject::Register(*gui, &log.Lines());
        Renderer::CSkinEditorGuiObject::Register(*editor, *gui);
    }

    HostLog log;
    Library::CSkinManager skins;
    const std::unique_ptr<Library::SkinResEditor::CSkinResEditor> editor =
        Library::SkinResEditor::CreateSkinEditorManager(skins);
    std::unique_ptr<Renderer::CGui> gui;  // first to go: its windows use the editor and the log
};

bool DrawRoads(const RenderArguments& arguments, const std::vector<PictureRoad>& roads,
               const Library::LONGPOSITION& centre, const Context::CEngineContext& context,
               PAL::Graphics::CPngHostView& view)
{
    Renderer::CEngine& engine = context.RenderEngine();
    std::string failure;
    const std::optional<FrameColours> colours = ReadDefaultColours(failure);
    if (!colours)
    {
        std::printf("render failed: %s\n", failure.c_str());
        return false;
    }
    engine.m_dwClearColor = colours->background;
    std::vector<std::unique_ptr<Renderer::CGeometryGroup>> groups;
    const Library::CEffectSettings settings = RoadLinesEffectSettings();
    const Library::ResPtr<Library::CEffect> effect = LoadRoadLinesEffect();
    {
        auto group = std::make_unique<CRoadsGroup>();
        group->m_Camera = TopDown(arguments);
        group->m_vecLines = RoadLineObjects(
            roads, colours->roads, [&centre](const Library::LONGPOSITION& point) { return OnPlane(point, centre); },
            effect, Renderer::CObject3D::TtCameraOnly);
        if (arguments.labels)
            group->m_pLabels = std::make_unique<StreetLabels>(NamedStreets(roads, centre));
        groups.push_back(std::move(group));
    }
    // The engine draws bounding boxes in its debug mode only; the labels' frame shows none.
    Root::CDebug::ms_bMorvaDebug = !arguments.labels;
    CGeometryObject::ms_bDebugging = !arguments.labels;
    Renderer::CEngine::ms_bRenderBBox = !arguments.labels;
    {
        const std::unique_ptr<HostPanels> panels =
            arguments.gui ? std::make_unique<HostPanels>(engine, context.Dispatcher()) : nullptr;
        Renderer::CGui* gui = panels ? panels->gui.get() : nullptr;
        for (int frame = 0; frame < (gui ? 3 : 1); ++frame)
        {
            engine.StartFrame({}, gui);
            engine.Update(1.0f / 30.0f, groups.front()->GetCamera(), groups);
            engine.FinishFrame(gui);
        }
    }
    // Without its shaders the frame is one flat colour: nothing right was drawn.
    const std::string unshaded = ShaderFailure("the roads'", effect.Get(), settings.m_shaderFiles);
    uint32_t drawn = 0;
    for (uint32_t count : engine.m_ObjectsDrawn.m_arrCounts)
        drawn += count;
    // The view keeps the frame; the picture is written afterwards, outside the frame's time.
    std::printf("frame: %dx%d, %d samples, %.2f ms, %u objects drawn\n", arguments.width, arguments.height,
                engine.m_nSamples, static_cast<double>(engine.m_nFrameDuration) / 1e6, drawn);
    if (arguments.labels)
        PrintLabels(static_cast<const CRoadsGroup&>(*groups.front()));
    const Library::TResourceSizes& totals = Library::CResourceManagers::ms_TotalSizes;
    std::printf("resources: %d kB in memory, %d kB in video memory\n",
                totals.m_nSizes[Library::CResource::MtMem] / 1024,
                totals.m_nSizes[Library::CResource::MtVideoMem] / 1024);
    groups.clear();
    if (!unshaded.empty())
    {
        std::printf("render failed: %s\n", unshaded.c_str());
        return false;
    }
    if (!view.Write())
    {
        std::printf("render failed: the picture could not be written to %s\n", arguments.picture.c_str());
        return false;
    }
    std::printf("picture: %s, %zu roads\n", arguments.picture.c_str(), roads.size());
    return true;
}
}  // namespace

bool RenderFrame(const RenderArguments& arguments)
{
    try
    {
        // The graphics layer of the engine opens the fonts folder for the labels.
        PAL::Graphics::CPngHostView view(arguments.picture, arguments.width, arguments.height);
        SearchSession session({Context::EModule::Search, Context::EModule::Graphics, Context::EModule::Renderer},
                              {.view = &view, .samples = arguments.samples});
        if (!session.HasMaps())
        {
            std::printf("render failed: %s\n", NoMapLoaded().c_str());
            return false;
        }
        // The labels and the developer GUI drawn in a font that stands in for the fonts folder's would look right.
        if (const std::vector<std::string> refused = CLowFont::FontGetRefusals();
            (arguments.labels || arguments.gui) && !refused.empty())
        {
            std::printf("%s failed: %s\n", arguments.labels ? "labels" : "render", refused.front().c_str());
            return false;
        }
        const Library::LONGPOSITION centre = session.Centre();
        const Library::LONGRECT box(centre.lX - 2 * kHalfSide, centre.lY + kHalfSide, centre.lX + 2 * kHalfSide,
                                    centre.lY - kHalfSide);
        const std::vector<PictureRoad> roads = RoadsIn(session.Engine().MapReader(), box, arguments.labels);
        // Drawn on the engine's thread, whose resource managers are the global one's.
        bool drawn = false;
        session.Engine().OnEngine([&] { drawn = DrawRoads(arguments, roads, centre, session.Engine(), view); });
        return drawn;
    }
    catch (...)
    {
        std::printf("render failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
