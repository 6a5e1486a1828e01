#pragma once

#include "Support/Audio/TestVoices.h"
#include "Support/Goldens/Golden.h"
#include "Support/Threads/OneCore.h"

#include "DriveReplay/DriveRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>

// The replay is the same every time: a drive logs the same bytes however its threads are timed, and its sound
// changes nothing but what is said. Rather than the drive many times over on a machine whose load varies now and
// then, it is driven three times more, each as far from the others in its threads' timing as can be made: every
// engine thread on one core with the pools at one worker each (one task after another, in the order queued), on one
// core with four workers each (tasks stopped in the middle for others), and at the default pools on the cores the
// test has; heard and silent in turn, so that each of the two is met twice.
//
//   const std::string log = Detour(run);  // the golden's own run
//   NavigationTest::ExpectReplayIdentity(log, {}, m_roots.Writable("res/voices"), [this](CDriveRun& run) { return
//   Detour(run); });
namespace NavigationTest
{
// The log without what is said and heard: the instructions, the sounds' timeline and the words of each warning.
// (What is said depends on the voice: without one, navigation knows none of its capabilities, a second street or a
// speech voice's distances.)
inline std::string WithoutSound(const std::string& log)
{
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" audio ") != std::string::npos || line.find(" instruction ") != std::string::npos)
            continue;
        const size_t words = line.find(" audio=");
        kept += (words == std::string::npos ? line : line.substr(0, words)) + "\n";
    }
    return kept;
}

// The drive again under each timing (drive makes it on the run given, from the start, and returns its log; the runs
// heard have the speech voice, installed into voices), against the log of its first run, made with options: every
// heard run logs the same, every silent one too, and heard and silent the same once what is said is left out.
template <class Drive>
void ExpectReplayIdentity(const std::string& first, const DriveReplay::CDriveRun::Options& options,
                          const std::string& voices, Drive drive)
{
    ASSERT_EQ(MorvaTest::Audio::InstallTestVoices(voices), "");
    struct Timing
    {
        const char* name;
        bool oneCore;
        size_t workers;  // a pool's, 0 its default
    };
    const Timing timings[] = {{"one core, one worker a pool", true, 1},
                              {"one core, four workers a pool", true, 4},
                              {"the default pools", false, 0}};
    std::optional<std::string> other;  // the first run of the other sound
    bool heard = options.audio;
    for (const Timing& timing : timings)
    {
        heard = !heard;
        SCOPED_TRACE(std::string(timing.name) + (heard ? ", heard" : ", silent"));
        DriveReplay::CDriveRun::Options changed = options;
        changed.audio = heard;
        if (heard && changed.voice.empty())
            changed.voice = MorvaTest::Audio::kSpeechVoice;
        changed.navigationWorkers = timing.workers;
        changed.commonWorkers = timing.workers;
        std::string log;
        {
            std::optional<MorvaTest::COneCore> core;
            if (timing.oneCore)
                core.emplace();
            DriveReplay::CDriveRun run(changed);
            log = drive(run);
        }
        if (heard == options.audio)
            ASSERT_EQ(MorvaTest::LineDiff(first, log), "");
        else if (other)
            ASSERT_EQ(MorvaTest::LineDiff(*other, log), "");
        else
            other = log;
    }
    ASSERT_TRUE(other);
    const std::string& heardLog = options.audio ? first : *other;
    const bool instructions =
        std::find(options.analyzers.begin(), options.analyzers.end(),
                  Navigation::ISDKNavigation::ENaviAnalyzer::Instructions) != options.analyzers.end();
    if (instructions)
        EXPECT_NE(heardLog.find(" audio start "), std::string::npos) << "the heard runs hear something";
    EXPECT_EQ((options.audio ? *other : first).find(" audio "), std::string::npos) << "the silent ones nothing";
    EXPECT_EQ(MorvaTest::LineDiff(WithoutSound(first), WithoutSound(*other)), "") << "heard against silent";
}
}  // namespace NavigationTest
