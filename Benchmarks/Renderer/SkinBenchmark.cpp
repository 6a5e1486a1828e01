#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Skin/CSkinManager.h"

#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <string>

// A skin of many objects made ready for the map: the configuration and skin file read, the skin made active and every
// object loaded through its key; beside it, as the baseline, the same file parsed and each object's element and
// colour read with tinyxml2 alone. The figures at 10,000 and 20,000 objects tell whether the time grows as the count.
namespace
{
std::string SkinOf(int objects)
{
    std::string skin = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<skin><colors>\n";
    for (int i = 0; i < objects; ++i)
        skin += "<object name=\"c" + std::to_string(i) + "\" type=\"Library::CColor\"><color value=\"0x" +
                std::to_string(100000 + i) + "\"/></object>\n";
    return skin + "</colors></skin>\n";
}

void BM_SkinLoadedWhole(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const MorvaTest::ScopedMorvaRoots roots;
    roots.Folder().WriteFile("bundle/res/skin/default.xml", SkinOf(objects));
    roots.Folder().WriteFile("bundle/res/skin/skin_config.xml",
                             "<skin><set name=\"default\" file=\"default.xml\"/></skin>");
    for (auto _ : state)
    {
        Library::CSkinManager skins;
        skins.Init(Root::CFilePath("res/skin/skin_config.xml"));
        skins.SetActiveSkin({Root::CString("default")}, false);
        uint32_t sum = 0;
        for (int i = 0; i < objects; ++i)
        {
            const Library::ResPtr<Library::CColor> colour(
                skins.Get(Root::CString(("colors/c" + std::to_string(i)).c_str())));
            sum += colour ? colour->ColorRef() : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_SkinLoadedWhole)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SkinXmlReadBaseline(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const std::string skin = SkinOf(objects);
    for (auto _ : state)
    {
        tinyxml2::XMLDocument document;
        document.Parse(skin.c_str(), skin.size());
        uint32_t sum = 0;
        const tinyxml2::XMLElement* colours = document.FirstChildElement("skin")->FirstChildElement("colors");
        for (const tinyxml2::XMLElement* object = colours->FirstChildElement("object"); object;
             object = object->NextSiblingElement("object"))
            sum +=
                static_cast<uint32_t>(std::stoul(object->FirstChildElement("color")->Attribute("value"), nullptr, 16));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_SkinXmlReadBaseline)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
}  // namespace
