// Seeds of the scene's parsers: "3dm" models of the map writer behind ModelFuzzer's option byte, effect binding
// texts behind EffectBindingFuzzer's form byte, and OBJ models with their material files for ObjModelFuzzer.
#include "Fuzz/Seeds/SeedFolder.h"

#include "MapWriter/Landmarks/LandmarkModel.h"

#include "Support/ObjModels/ObjModelWriter.h"

#include <string>

namespace MorvaFuzz
{
namespace
{
// The option byte comes before the model and is no part of it. The calls below use 0, 3, which
// sets the two lowest bits, and 4, which sets the third.
void AddModel(const CSeedFolder& seeds, uint8_t options, std::string_view name, const MapWriter::Bytes& bytes)
{
    MapWriter::Bytes input{options};
    MapWriter::AppendBytes(input, bytes);
    seeds.Add("ModelFuzzer", name, input);
}

// The model, a NUL, then its material file.
void AddObjModel(const CSeedFolder& seeds, std::string_view name, const MorvaTest::ObjModel& model)
{
    seeds.Add("ObjModelFuzzer", name, MorvaTest::WriteObj(model) + std::string(1, '\0') + MorvaTest::WriteMtl(model));
}

// The form is a character, '0' or '1', not a number. Below, texts of form '0' separate their
// bindings with semicolons and the text of form '1' with line breaks.
void AddBindings(const CSeedFolder& seeds, char form, std::string_view name, const std::string& text)
{
    seeds.Add("EffectBindingFuzzer", name, std::string(1, form) + text);
}
}  // namespace

void WriteSceneSeeds(const CSeedFolder& seeds)
{
    const std::vector<MapWriter::ModelVertex> quad{
        {0, 0, 0, 0, 0}, {100, 0, 0, 255, 0}, {100, 100, 500, 255, 255}, {0, 100, 500, 0, 255}};
    AddModel(seeds, 0, "textured",
             MapWriter::LandmarkModel()
                 .Name("kiosk")
                 .Hover(742800, 4373960)
                 .Scale(10.0f)
                 .Vertices('V', quad)
                 .Indices8({0, 1, 2, 0, 2, 3})
                 .End());
    AddModel(seeds, 3, "shaded-swapped",
             MapWriter::LandmarkModel()
                 .Colour(0x00808080)
                 .Flags(1u << 23)
                 .Vertices('W', quad, {0, 64, 128, 255})
                 .Sequential()
                 .Vertices('U', quad)
                 .Indices16({0, 1, 2})
                 .Vertices('w', quad, {1, 2, 3, 4})
                 .End());
    AddModel(seeds, 4, "appended", MapWriter::LandmarkModel().Vertices('v', quad).Sequential().End());
    // The raw bytes stand before the vertices. A reader that skips too few or too many of them
    // starts the next record in the wrong place.
    AddModel(seeds, 0, "skipped-records",
             MapWriter::LandmarkModel()
                 .Raw({'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'T', 's', 1, 2})
                 .Vertices('v', quad)
                 .Sequential()
                 .End());

    MorvaTest::ObjModel box;
    box.positions = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}, {0, 0, 2}};
    box.texcoords = {{0.0f, 0.0f}, {1.0f, 0.5f}};
    box.normals = {{0, 0, -1}, {0, 1, 0}};
    box.materialFile = "model.mtl";
    MorvaTest::ObjMaterial paint;
    paint.name = "paint";
    paint.diffuseMap = "paint.png";
    paint.diffuseMapOptions = "-clamp on -blendu off";
    // Glass is a copy of paint, so it keeps the texture and its options and differs in name and
    // illumination model.
    MorvaTest::ObjMaterial glass = paint;
    glass.name = "glass";
    glass.illum = 3;
    box.materials = {paint, glass};
    // OBJ indices count from 1, and negative ones back from the latest entry: once all five
    // positions are defined, -1 is the fifth, (0, 0, 2), and -3 the third. Corners of one face mix
    // position alone with position, texture and normal, and the first face has no material.
    box.shapes = {{"body", {{{{1}, {2}, {3}}, ""}, {{{1, 1, 1}, {3, 2, 1}, {4, 1, 2}, {5}}, "paint"}}},
                  {"window", {{{{-1, -1}, {-2, -2, -1}, {-3}}, "glass"}}}};
    AddObjModel(seeds, "materials-and-negative-indices", box);
    AddObjModel(seeds, "fan", MorvaTest::TriangleFan(4, ""));

    AddBindings(seeds, '0', "texture-and-colour", "u_tAmbient-r:map/street;u_vColor-i:map/street-color;");
    // The class names hold double colons, while a single colon parts a binding's name from its
    // target, so a reader must not split at every colon.
    AddBindings(seeds, '0', "members",
                "a-s:Renderer::CGeometryObject::ms_clrBBox-b-m:Renderer::CGeometryObject::depth_group");
    // The comment holds a dash and ends at no line break; a binding follows it after the
    // semicolon.
    AddBindings(seeds, '0', "comment", "// off-line;u-t:Library::CTextureLoader");
    // The second binding ends in a dash with nothing behind it, and the last line is an empty
    // comment without a line break.
    AddBindings(seeds, '1', "list", "u_tAmbient-r:map/street\nu_fWidth-i:map/width-\n//");
}
}  // namespace MorvaFuzz
