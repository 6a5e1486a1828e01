/*
 * Times two ways of gathering the same ImGui draw lists into one vertex and one index store. Both
 * benchmarks take their input from one static frame, built on whichever call comes first, so their
 * vertex counts are equal and the times can be compared. One hands the frame to the GUI renderer
 * inside the graphics fixture; the other needs only ImGui's data and two vectors.
 */
#include "BenchmarkGraphics.h"

#include "Renderer/Source/3D/Gui/CGuiGeometryObject.h"
#include "Renderer/Source/3D/Gui/CGuiRenderer.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstring>
#include <vector>

// The developer GUI's copy of a frame's draw lists into its vertex and index streams, uploaded, against the floor of
// copying the same lists with memcpy into buffers of their size.
namespace
{
// A frame of twelve windows of forty lines of text each, drawn once for the process.
const ImDrawData& GuiFrame()
{
    // The draw data belongs to the ImGui context and holds until the next NewFrame, so the context
    // is kept and no second frame is begun.
    static const ImDrawData* s_data = []
    {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(1280, 960);
        // With no settings file, ImGui neither loads nor saves window state on disk.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Asking for the pixels builds the font atlas, which must exist before NewFrame; the
        // pixels themselves go unused.
        io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        ImGui::NewFrame();
        for (int window = 0; window < 12; ++window)
        {
            const std::string name = "window " + std::to_string(window);
            // Four columns by three rows fill the display: window 5 lands at (320, 320).
            ImGui::SetNextWindowPos(ImVec2(static_cast<float>(window % 4) * 320, static_cast<float>(window / 4) * 320));
            ImGui::SetNextWindowSize(ImVec2(310, 310));
            ImGui::Begin(name.c_str());
            for (int line = 0; line < 40; ++line)
                ImGui::Text("holders %d, %d kB, %.2f ms", line * 17, line * 1024, line * 0.37);
            ImGui::End();
        }
        ImGui::Render();
        return ImGui::GetDrawData();
    }();
    return *s_data;
}

void BM_GuiDrawCopy(benchmark::State& state)
{
    const ImDrawData& data = GuiFrame();
    const BenchmarkGraphics graphics;
    graphics.OnEngine(
        [&]
        {
            Renderer::CGuiGeometryObject object;
            Renderer::CGuiRenderer renderer(&object);
            for (auto _ : state)
                benchmark::DoNotOptimize(renderer.CopyDrawData(data));
        });
    state.counters["vertices"] = data.TotalVtxCount;
    state.counters["indices"] = data.TotalIdxCount;
}
BENCHMARK(BM_GuiDrawCopy);

void BM_GuiDrawMemcpy(benchmark::State& state)
{
    const ImDrawData& data = GuiFrame();
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
    for (auto _ : state)
    {
        // The sizes are the same each pass, so only the first one allocates.
        vertices.resize(static_cast<size_t>(data.TotalVtxCount));
        indices.resize(static_cast<size_t>(data.TotalIdxCount));
        size_t vertex = 0;
        size_t index = 0;
        for (int n = 0; n < data.CmdListsCount; ++n)
        {
            const ImDrawList& list = *data.CmdLists[n];
            std::memcpy(vertices.data() + vertex, list.VtxBuffer.Data,
                        static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
            // Indices are copied unchanged, still relative to their own list's vertices.
            std::memcpy(indices.data() + index, list.IdxBuffer.Data,
                        static_cast<size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
            // Offsets count elements, not bytes.
            vertex += static_cast<size_t>(list.VtxBuffer.Size);
            index += static_cast<size_t>(list.IdxBuffer.Size);
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = data.TotalVtxCount;
}
BENCHMARK(BM_GuiDrawMemcpy);
}  // namespace
