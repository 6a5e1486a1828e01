#pragma once

#include "Renderer/Source/3D/Gui/CGuiObject.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>

namespace Library
{
class CDispatcher;
class IThreadPoolStats;
}  // namespace Library

namespace Renderer
{
class CGui;

// "Threading": the engine dispatcher's queue with a 30 Hz graph of its last 256 sizes (scaled to at least 30 jobs),
// and every worker pool's threads, tasks and task times, with its event log's controls where the pool keeps one.
class CThreadingGuiObject : public CGuiObject
{
public:
    static constexpr size_t kSamples = 256;

    // Runs one export of pool events at a time on a thread of its own; a request while one runs is dropped.
    class ExportHandler
    {
    public:
        void Export(std::function<void()>&& work);
        bool IsInExportProcess() const { return m_bInExport.load(); }

    private:
        std::future<void> m_Future;
        std::atomic<bool> m_bInExport{false};
    };

    // Over the engine's dispatcher, which outlives the GUI.
    explicit CThreadingGuiObject(const Library::CDispatcher& dispatcher) : m_Dispatcher(dispatcher) {}
    static void Register(CGui& gui, const Library::CDispatcher& dispatcher);
    void Draw() override;
    void DrawOneThread(bool canExport, const Library::IThreadPoolStats* stats);
    // "Route compute thread pool.events": every character but letters, digits and spaces becomes '-'.
    static std::string ExportFileName(const std::string& poolName);

private:
    void DrawDispatcher();

    const Library::CDispatcher& m_Dispatcher;
    float m_arrSamples[kSamples] = {};
    size_t m_nLastJobCounter = 0;
    size_t m_nIndex = 0;
    size_t m_nMaxIndex = 0;
    double m_dLastSample = 0.0;
    ExportHandler m_Export;
};
}  // namespace Renderer
