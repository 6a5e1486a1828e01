/*
 * Runs a Monaco engine for tests by holding a Google Test fixture as an ordinary object and
 * calling its set-up and tear-down by hand. The public methods forward to that rig, which reads
 * the loaded map through the engine's facade and converts POIs, city labels and icons to plain
 * values. Start has to come first, since the map, the dispatcher and the log capture exist only
 * after it, and Stop takes them down again. Settle is the common way to let engine and main-thread
 * work finish before results are read.
 */
#include "Interface/ObjC/Search/MonacoSearchEngine.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Log/CLogCapture.h"

#include "Dispatch/MainQueueLoop.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenter.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"
#include "MapReader/Source/PoiTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>

namespace InterfaceTest
{
struct MonacoSearchEngine::Rig : MorvaTest::MonacoEngineFixture
{
    Rig() : MonacoEngineFixture({.modules = {Context::EModule::Search}}) {}

    void Start()
    {
        SetUp();
        // A fatal failure inside SetUp only returns from SetUp, so it has to be asked for here
        // before anything is built on the engine.
        if (HasFatalFailure())
            return;
        dispatcher.emplace();
        log.emplace();
        MorvaTest::CopyBuiltMaps(MorvaTest::kBuiltExtracts[0], std::filesystem::path(hostData.Path()) / "maps");
    }
    void Stop()
    {
        // The engine can be null here when SetUp failed early. The wait comes before the resets so
        // that work still running keeps its dispatcher and log, and as an EXPECT it lets the
        // tear-down go on after a timeout.
        if (m_engine)
            EXPECT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        log.reset();
        dispatcher.reset();
        TearDown();
    }
    Morva::Position::GeoCoordinates Centre() const
    {
        const Library::LONGPOSITION centre = m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle().GetCenter();
        // Map positions are whole hundred-thousandths of a degree with x as longitude: (742460,
        // 4373840) becomes latitude 43.7384, longitude 7.4246.
        return {centre.lY / 1e5, centre.lX / 1e5};
    }
    void Settle() const
    {
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        // The condition never holds and the time limit is zero, so this runs queued work without
        // waiting for more. That work may hand the engine new jobs, hence the second wait.
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    }
    void WriteFile(const std::string& path, const std::string& content) const
    {
        m_roots.Folder().WriteFile("data/" + path, content);
    }
    std::vector<MapReader::IPoi::Ptr> Pois() const
    {
        std::vector<MapReader::IPoi::Ptr> pois;
        const Library::LONGRECT monaco = m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle();
        const auto tiles = Facade().GetPois(monaco, MapReader::Lod::FromNew(0)).GetValue();
        // A null tile list or null tile data counts as empty, so it shows up as fewer POIs and not
        // as a failure.
        for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            const auto data = tile->GetData({MapReader::EPoiType::Unknown}).GetValue();
            for (auto poi = data ? data->GetNext() : nullptr; poi; poi = data->GetNext())
                pois.push_back(poi);
        }
        return pois;
    }
    std::vector<std::pair<std::string, Morva::ObjectId>> Cities() const
    {
        std::vector<std::pair<std::string, Morva::ObjectId>> cities;
        const Library::LONGRECT monaco = m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle();
        const auto tiles = Facade().GetCityCenters(monaco, MapReader::Lod(0)).GetValue();
        for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            const auto data = tile->GetData().GetValue();
            for (auto centre = data ? data->GetNext() : nullptr; centre; centre = data->GetNext())
                if (!centre->GetName().IsEmpty())
                    cities.emplace_back(centre->GetName().GetBuffer(),
                                        Morva::ObjectId(centre->GetId().Serialize().GetBytes()));
        }
        return cities;
    }
    static std::string NameOf(const MapReader::IPoi& poi)
    {
        const MapReader::IName::Ptr name = poi.GetName().GetValue();
        // A POI without a name gives an empty string, which NamedPois uses to leave it out.
        return name ? name->ToString().GetBuffer() : "";
    }
    std::optional<std::vector<std::pair<uint32_t, uint32_t>>> IconsOf(const std::vector<std::string>& names) const
    {
        // The set merges POIs that share an icon, so two names can yield a single size, and the
        // sizes do not follow the order of the names.
        std::set<MapReader::CObjectId> icons;
        for (const MapReader::IPoi::Ptr& poi : Pois())
            if (std::find(names.begin(), names.end(), NameOf(*poi)) != names.end())
                icons.insert(poi->IconId());
        auto asked = Facade().GetIcons(std::move(icons));
        Settle();
        // An ASSERT cannot be used in a function that returns a value, so the unanswered case is
        // reported here and then returned as nullopt, like a failed request.
        EXPECT_TRUE(asked.IsReady()) << "an icon request never answered";
        if (!asked.IsReady() || asked.HasException())
            return std::nullopt;
        std::vector<std::pair<uint32_t, uint32_t>> sizes;
        for (const auto& [id, image] : asked.GetValue())
            sizes.emplace_back(image->m_nWidth, image->m_nHeight);
        return sizes;
    }
    // Google Test leaves this pure virtual; the empty body makes the rig constructible.
    void TestBody() override {}

    std::optional<ProvidedUIThreadDispatcher> dispatcher;
    std::optional<CLogCapture> log;
    MorvaTest::TempFolder hostData;
};

MonacoSearchEngine::MonacoSearchEngine() : m_rig(std::make_unique<Rig>()) {}
// Defined here because the unique_ptr can only delete Rig where the type is complete.
MonacoSearchEngine::~MonacoSearchEngine() = default;

void MonacoSearchEngine::Start()
{
    m_rig->Start();
}

void MonacoSearchEngine::Stop()
{
    m_rig->Stop();
}

Morva::Position::GeoCoordinates MonacoSearchEngine::MapCentre() const
{
    return m_rig->Centre();
}

const MorvaTest::TempFolder& MonacoSearchEngine::HostData() const
{
    return m_rig->hostData;
}

void MonacoSearchEngine::Settle()
{
    m_rig->Settle();
}

void MonacoSearchEngine::WriteFile(const std::string& path, const std::string& content) const
{
    m_rig->WriteFile(path, content);
}

std::vector<std::pair<std::string, Morva::ObjectId>> MonacoSearchEngine::NamedPois() const
{
    std::vector<std::pair<std::string, Morva::ObjectId>> named;
    for (const MapReader::IPoi::Ptr& poi : m_rig->Pois())
        if (std::string name = Rig::NameOf(*poi); !name.empty())
            named.emplace_back(std::move(name), Morva::ObjectId(poi->GetId().Serialize().GetBytes()));
    return named;
}

std::vector<std::pair<std::string, Morva::ObjectId>> MonacoSearchEngine::NamedCities() const
{
    return m_rig->Cities();
}

std::optional<std::vector<std::pair<uint32_t, uint32_t>>>
MonacoSearchEngine::IconsOf(const std::vector<std::string>& names)
{
    return m_rig->IconsOf(names);
}

std::vector<std::string> MonacoSearchEngine::TakeLog()
{
    // The capture exists only between Start and Stop; outside that span the list is empty.
    return m_rig->log ? m_rig->log->Take() : std::vector<std::string>();
}
}  // namespace InterfaceTest
