// Feeds arbitrary text to the OBJ model loader: the bytes before the first NUL are the model "model.obj", those
// after it its material file "model.mtl". Bad content costs objects, never a crash; every object returned is a
// Blinn mark of whole triangles, at most 65535 vertices, its indices 0, 1, 2, ... naming them in order.
#include "Fuzz/Support/FuzzRoots.h"

#include "Map/Source/Map/Objects/Marks/BlinnShadingModel.h"
#include "Map/Source/Map/Utils/ObjModel/ObjModelLoader.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CFuzzRoots& roots = MorvaFuzz::CFuzzRoots::Get();
    roots.ClearWritable();
    const uint8_t* end = data + size;
    const uint8_t* split = std::find(data, end, uint8_t{0});
    MorvaFuzz::WriteFile(roots.Writable("model.obj"), data, static_cast<size_t>(split - data));
    if (split != end)
        MorvaFuzz::WriteFile(roots.Writable("model.mtl"), split + 1, static_cast<size_t>(end - split - 1));

    for (const auto& object : Map::ObjModelLoader::LoadObjects(Root::CFilePath("model.obj")))
    {
        auto* blinn = dynamic_cast<BlinnShadingModel*>(object.get());
        if (blinn == nullptr)
            std::abort();
        const size_t vertices = blinn->GetGeometry().GetDataStreamSafe(false, false, 0)->GetData().size();
        const auto* indexStream = blinn->GetGeometry().GetIndicesStream();
        if (vertices == 0 || vertices % 3 != 0 || vertices > 0xFFFF || indexStream == nullptr)
            std::abort();
        const std::vector<uint16_t>& indices = indexStream->GetData();
        if (indices.size() != vertices)
            std::abort();
        for (size_t i = 0; i < indices.size(); ++i)
            if (indices[i] != i)
                std::abort();
    }
    return 0;
}
