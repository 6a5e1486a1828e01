/*
 * Turns counts, sizes and times into panel text, each function handing its figures to one
 * printf-style helper.
 */
#include "Renderer/Source/3D/Gui/Panels/PanelText.h"

#include <cstdarg>
#include <cstdio>

namespace Renderer
{
namespace
{
// The attribute has the compiler check arguments against the format; it needs this separate
// declaration, as GCC refuses it on a definition.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    // vsnprintf stops at this size, so longer text, say from a long kind, is cut to 127
    // characters.
    char text[128];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    return text;
}
}  // namespace

std::string ChunksLine(const char* kind, unsigned long chunks, unsigned long bytes)
{
    return Format("%s %lu chunks / %.3f MB ", kind, chunks, static_cast<double>(bytes) / 1048576.0);
}

std::vector<std::string> PoolLines(const Library::ThreadPoolStatsData& stats)
{
    // The casts make the times match %lld whatever integer type the fields have.
    return {Format("Threads: %zu", stats.m_nThreads), Format("Pending: %zu", stats.m_nPendingTasks),
            Format("Finished: %zu", stats.m_nFinishedTasks),
            Format("AvgTaskTime: %lld us", static_cast<long long>(stats.m_nAvgTaskTimeUs)),
            Format("MaxTaskTime: %lld us", static_cast<long long>(stats.m_nMaxTaskTimeUs))};
}

std::string KiloBytes(long long bytes) { return Format("%lld kB", bytes / 1024); }
}  // namespace Renderer
