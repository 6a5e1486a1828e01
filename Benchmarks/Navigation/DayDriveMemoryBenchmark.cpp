// The memory of a day's navigate beside its first hour, through the host as a user runs it: `MorvaHost navigate` on
// the virtual clock, from up Avenue Princesse Alice to Fontvieille, while the trace drives to the Rond-Point du
// Portier and back over and over (off the route, recomputed, off again), in a process of its own:
//
//   BM_DayDriveMemory  counters hour_MB and day_MB, the host's peak resident set over the trace's first hour and over
//                      all 24 hours of it, and day_per_hour, the one over the other (flat memory keeps it near 1);
//                      hour_cpu_s and day_cpu_s, the host's CPU time
//
// The trace is the host's own: the two legs written by `MorvaHost drive`, then laid end to end a second apart.

#include "Support/Environment/BuildPaths.h"

#include "Position/Source/Logger/NmeaSentences.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace
{
constexpr const char* kFrom = "43.73895, 7.42595";
constexpr const char* kTo = "43.72828, 7.41431";
constexpr const char* kTurn = "43.74727, 7.43398";

struct HostRun
{
    double peakMB = 0.0;
    double cpuSeconds = 0.0;
};

// The host run with the words, its output dropped; throws when it fails.
HostRun RunHost(const std::vector<std::string>& words)
{
    std::vector<std::string> all{MorvaTest::HostProgram().string()};
    all.insert(all.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : all)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + all[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the host failed: " + all[1]);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return {static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("$GP"))
            lines.push_back(line.substr(0, line.find('*') + 1));
    if (lines.empty())
        throw std::runtime_error("no fix in " + file.string());
    return lines;
}

// The sentence stamped with the time (and an RMC with the date) of the second, its checksum made again.
std::string Stamped(const std::string& sentence, std::chrono::sys_seconds at)
{
    std::vector<std::string> fields;
    std::stringstream split(sentence);
    for (std::string field; std::getline(split, field, ',');)
        fields.push_back(field);
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::hh_mm_ss time(at - day);
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof(text), "%02d%02d%02d.00", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    fields.at(1) = text;
    if (fields[0] == "$GPRMC")
    {
        std::snprintf(text, sizeof(text), "%02u%02u%02d", static_cast<unsigned>(date.day()),
                      static_cast<unsigned>(date.month()), static_cast<int>(date.year()) % 100);
        fields.at(9) = text;
    }
    std::string joined;
    for (const std::string& field : fields)
        joined += (joined.empty() ? "" : ",") + field;
    Position::NmeaSentences::AddNmeaChecksum(joined);
    return joined;
}

// A data folder of its own with the built Monaco, the two legs and the traces of the hour and the day.
class DayTraces
{
public:
    DayTraces() : m_data(std::filesystem::temp_directory_path() / ("morva-day-drive-" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(m_data);
        std::filesystem::create_directories(m_data);
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_data / "maps",
                              std::filesystem::copy_options::recursive);
        RunHost(Words({"drive", kFrom, kTurn, "there.nmea", "--virtual"}));
        RunHost(Words({"drive", kTurn, kFrom, "back.nmea", "--virtual"}));
        Loop("hour.nmea", 3600);
        Loop("day.nmea", 86400);
    }
    ~DayTraces() { std::filesystem::remove_all(m_data); }
    DayTraces(const DayTraces&) = delete;
    DayTraces& operator=(const DayTraces&) = delete;

    // The words followed by the host's resources and this data folder.
    std::vector<std::string> Words(std::vector<std::string> words) const
    {
        words.push_back(MorvaTest::HostResources().string());
        words.push_back(m_data.string());
        return words;
    }

private:
    // The legs there and back end to end for the seconds, a fix (two sentences) a second, from 08:00 UTC.
    void Loop(const char* name, int seconds) const
    {
        const std::vector<std::string> legs[] = {Lines(m_data / "there.nmea"), Lines(m_data / "back.nmea")};
        std::ofstream out(m_data / name, std::ios::binary);
        std::chrono::sys_seconds at = std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(8);
        for (int fix = 0; fix < seconds;)
            for (const std::vector<std::string>& leg : legs)
                for (size_t line = 0; line + 1 < leg.size() && fix < seconds; line += 2, ++fix)
                {
                    out << Stamped(leg[line], at) << Stamped(leg[line + 1], at);
                    at += std::chrono::seconds(1);
                }
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + name);
    }

    const std::filesystem::path m_data;
};

void BM_DayDriveMemory(benchmark::State& state)
{
    const DayTraces traces;
    HostRun hour;
    HostRun day;
    for (auto _ : state)
    {
        hour = RunHost(traces.Words({"navigate", kFrom, kTo, "hour.nmea", "--virtual"}));
        day = RunHost(traces.Words({"navigate", kFrom, kTo, "day.nmea", "--virtual"}));
    }
    state.counters["hour_MB"] = hour.peakMB;
    state.counters["day_MB"] = day.peakMB;
    state.counters["day_per_hour"] = day.peakMB / hour.peakMB;
    state.counters["hour_cpu_s"] = hour.cpuSeconds;
    state.counters["day_cpu_s"] = day.cpuSeconds;
}
BENCHMARK(BM_DayDriveMemory)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
