// The queue's rules, on sounds that only know their role and their length.
#include "Audio/Source/Audio/SoundManager/SoundQueue.h"

#include "Audio/Source/Audio/SoundInputs/AudioInput.h"
#include "Audio/Source/Audio/SoundOutputs/AudioOutput.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Audio::CSoundQueue;
using Audio::ESoundCause;
using Audio::SoundRole;

// The moment, in ms, at which most sounds are handed in. It is far enough above 0 that the
// unsigned times before it, down to kNow - 2000, do not wrap around.
constexpr uint32_t kNow = 100000;

// Carries a role and a name to recognise it by. Decode is of no use here, since the queue is given
// outputs that already exist.
class NamedInput : public Audio::AudioInput
{
public:
    explicit NamedInput(std::string name) : m_name(std::move(name)) {}
    std::shared_ptr<Audio::AudioOutput> Decode() override { return nullptr; }
    Root::CString Serialize(bool) override { return m_name.c_str(); }

private:
    std::string m_name;
};

class Sized : public Audio::AudioOutput
{
public:
    explicit Sized(uint32_t ms) : m_nMs(ms) {}
    bool Play() override { return true; }
    bool Stop() override { return true; }
    // The queue works out from this length whether a sound would end in time.
    std::optional<uint32_t> LengthMs() const override { return m_nMs; }

private:
    uint32_t m_nMs;
};

// A sound of the kind, 2 s long unless told, an instruction of route 1 whose junction is reached in reachIn ms.
std::shared_ptr<Audio::AudioOutput> Sound(const std::string& name, SoundRole::EKind kind,
                                          uint32_t reachIn = SoundRole::kNever, uint32_t route = 1,
                                          uint32_t lengthMs = 2000)
{
    auto output = std::make_shared<Sized>(lengthMs);
    auto input = std::make_shared<NamedInput>(name);
    input->m_role.kind = kind;
    input->m_role.route = kind == SoundRole::Instruction ? route : 0;
    // kNever is passed on as it is; with kNow added it would become an ordinary time.
    input->m_role.reachAt = reachIn == SoundRole::kNever ? SoundRole::kNever : kNow + reachIn;
    // Every sound made here says junction 5, while Hearing takes 4 by default, so the two share a
    // junction only where a case asks for it.
    input->m_role.junction = 5;
    // The queue is handed outputs only and finds the role through this link back to the input.
    output->m_pInput = input;
    return output;
}

std::string NameOf(const std::shared_ptr<Audio::AudioOutput>& output)
{
    return output ? output->m_pInput->Serialize(false).GetBuffer() : "-";
}

// Writes each dropped sound as name:cause, such as start:replaced, in the order reported.
std::string Drops(const std::vector<CSoundQueue::Dropped>& dropped)
{
    std::string text;
    for (const CSoundQueue::Dropped& sound : dropped)
        text += (text.empty() ? "" : " ") + NameOf(sound.output) + ":" + Audio::CauseName(sound.cause);
    return text;
}

// The names in the order the queue hands them out at now, and what it drops on the way.
std::string Heard(CSoundQueue& queue, uint32_t now = kNow)
{
    // Empties the queue at one fixed moment by calling Next until it gives null. The drops of all
    // calls are gathered and put behind a bar, so a result of only drops begins with the bar.
    std::string text;
    std::vector<CSoundQueue::Dropped> dropped;
    while (const std::shared_ptr<Audio::AudioOutput> next = queue.Next(now, dropped))
        text += (text.empty() ? "" : " ") + NameOf(next);
    if (!dropped.empty())
        text += " | " + Drops(dropped);
    return text;
}

CSoundQueue::Heard Hearing(SoundRole::EKind kind, uint32_t endsIn, uint32_t route = 1,
                           uint32_t reachIn = SoundRole::kNever, uint64_t junction = 4)
{
    CSoundQueue::Heard heard;
    heard.role.junction = junction;
    heard.role.kind = kind;
    heard.role.route = kind == SoundRole::Instruction ? route : 0;
    heard.role.reachAt = reachIn == SoundRole::kNever ? SoundRole::kNever : kNow + reachIn;
    // Started 1 s ago and 1 s longer than endsIn, so it ends at kNow + endsIn: with 1500 it began
    // at 99000, lasts 2500 and ends at 101500.
    heard.startedAt = kNow - 1000;
    heard.lengthMs = endsIn + 1000;
    return heard;
}

TEST(SoundQueue, InstructionsGoFirstThenWarningsThenNoticesEachInTheOrderHandedIn)
{
    CSoundQueue queue;
    queue.Add(Sound("start", SoundRole::Instruction), kNow, std::nullopt);
    // Taking the start out first leaves route 1 as the route in force and no instruction waiting,
    // so the later one neither replaces anything nor opens a new route.
    EXPECT_EQ(Heard(queue), "start");
    queue.Add(Sound("traffic", SoundRole::Notice), kNow, std::nullopt);
    queue.Add(Sound("camera", SoundRole::Warning), kNow, std::nullopt);
    queue.Add(Sound("faster", SoundRole::Notice), kNow, std::nullopt);
    queue.Add(Sound("prepare", SoundRole::Instruction, 20000), kNow, std::nullopt);
    queue.Add(Sound("railway", SoundRole::Warning), kNow, std::nullopt);
    // Handed in as traffic, camera, faster, prepare, railway: the kind decides first, and within a
    // kind the order of arrival.
    EXPECT_EQ(Heard(queue), "prepare camera railway traffic faster");
}

TEST(SoundQueue, AnInstructionDropsTheInstructionsQueuedBeforeIt)
{
    CSoundQueue queue;
    queue.Add(Sound("start", SoundRole::Instruction), kNow, std::nullopt);
    queue.Add(Sound("camera", SoundRole::Warning), kNow, std::nullopt);
    const CSoundQueue::Added added = queue.Add(Sound("prepare", SoundRole::Instruction, 20000), kNow, std::nullopt);
    // Only the older instruction goes; the warning queued between the two stays.
    EXPECT_EQ(Drops(added.dropped), "start:replaced");
    EXPECT_FALSE(added.cut);
    EXPECT_EQ(Heard(queue), "prepare camera");
}

// What the first instruction of route 2 does to what route 1 left queued and to the sound being heard.
TEST(SoundQueue, TheFirstInstructionOfANewRouteGoesAheadOfWhatTheOldOneLeft)
{
    struct Case
    {
        const char* name;
        // Empty when nothing is being heard at that moment.
        std::optional<CSoundQueue::Heard> heard;
        std::optional<ESoundCause> cut;
    };
    // The heard sound is cut whatever its kind, unless it already belongs to route 2 or has no
    // time left: with 0 ms to go there is nothing to cut.
    const Case cases[] = {
        {"nothing heard", std::nullopt, std::nullopt},
        {"a notice heard", Hearing(SoundRole::Notice, 1500), ESoundCause::NewRoute},
        {"a warning heard", Hearing(SoundRole::Warning, 1500), ESoundCause::NewRoute},
        {"an instruction of the old route heard", Hearing(SoundRole::Instruction, 1500, 1), ESoundCause::NewRoute},
        {"an instruction of the new route heard", Hearing(SoundRole::Instruction, 1500, 2), std::nullopt},
        {"a notice that ends now", Hearing(SoundRole::Notice, 0), std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSoundQueue queue;
        // The old junction is still 30 s away and the waits are at most 500 ms, so the new route
        // is the only reason left for a drop.
        queue.Add(Sound("old", SoundRole::Instruction, 30000, 1), kNow - 500, std::nullopt);
        queue.Add(Sound("traffic", SoundRole::Notice), kNow - 400, std::nullopt);
        queue.Add(Sound("camera", SoundRole::Warning), kNow - 300, std::nullopt);
        const CSoundQueue::Added added =
            queue.Add(Sound("new", SoundRole::Instruction, 30000, 2), kNow, c.heard);
        // The notice goes along with the old instruction, but the warning outlives the change of
        // route and is heard after the new instruction.
        EXPECT_EQ(Drops(added.dropped), "old:newroute traffic:newroute");
        EXPECT_EQ(added.cut, c.cut);
        EXPECT_EQ(Heard(queue), "new camera");
    }
}

// A sound heard for 3 s more; the instruction handed in now, 2 s long unless told, its junction reached in reachIn.
// A warning yields to the instruction that would end less than 5 s before its junction behind it; an instruction is
// heard whole, whichever junctions the two say.
TEST(SoundQueue, AnInstructionCutsTheWarningItWouldComeTooLateBehindButNoInstruction)
{
    struct Case
    {
        const char* name;
        CSoundQueue::Heard heard;
        uint32_t reachIn;
        bool cut;
        uint32_t lengthMs = 2000;
    };
    // Worked through for the first two: 3 s left plus 2 s of speech ends 5 s from now, so a
    // junction 10 s ahead leaves exactly the 5 s needed, and one at 9.9 s leaves 4.9 s and cuts.
    // At 7 s of speech the end is at 10 s, which moves the limit to 15 s.
    const Case cases[] = {
        {"behind a notice, 10 s ahead", Hearing(SoundRole::Notice, 3000), 10000, false},
        {"behind a notice, 9.9 s ahead", Hearing(SoundRole::Notice, 3000), 9900, true},
        {"behind a warning, 6 s ahead", Hearing(SoundRole::Warning, 3000), 6000, true},
        {"7 s long behind a notice, 15 s ahead", Hearing(SoundRole::Notice, 3000), 15000, false, 7000},
        {"7 s long behind a notice, 14.9 s ahead", Hearing(SoundRole::Notice, 3000), 14900, true, 7000},
        {"behind the start, 6 s ahead", Hearing(SoundRole::Instruction, 3000), 6000, false},
        {"behind another junction reached sooner", Hearing(SoundRole::Instruction, 3000, 1, 4000), 6000, false},
        {"behind its own junction said before", Hearing(SoundRole::Instruction, 3000, 1, 4000, 5), 6000, false},
        {"behind one that says it after its own", [] {
             // Hearing has no argument for the second junction, so the lambda sets it afterwards.
             CSoundQueue::Heard heard = Hearing(SoundRole::Instruction, 3000, 1, 4000);
             heard.role.thenJunction = 5;
             return heard;
         }(), 6000, false},
        {"behind a junction reached later", Hearing(SoundRole::Instruction, 3000, 1, 9000), 6000, false},
        {"a start, which reaches no junction", Hearing(SoundRole::Notice, 3000), SoundRole::kNever, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSoundQueue queue;
        // Queued and taken out beforehand so that route 1 is already known; otherwise a cut could
        // come from a new route instead of from lateness.
        queue.Add(Sound("before", SoundRole::Instruction, 30000), kNow - 2000, std::nullopt);
        Heard(queue, kNow - 2000);
        const CSoundQueue::Added added =
            queue.Add(Sound("prepare", SoundRole::Instruction, c.reachIn, 1, c.lengthMs), kNow, c.heard);
        // An empty cut is unequal to any cause, so this line covers both outcomes; the next one
        // rules out a cut for some other cause where none is expected.
        EXPECT_EQ(added.cut == ESoundCause::Late, c.cut);
        EXPECT_FALSE(added.cut.has_value() && !c.cut);
    }
}

TEST(SoundQueue, ASoundWhoseTimeHasPassedIsDroppedBeforeItStarts)
{
    CSoundQueue queue;
    // 2 s long, its junction 2.5 s ahead when handed in: heard up to 0.5 s late, never past the junction.
    queue.Add(Sound("approaching", SoundRole::Instruction, 2500), kNow, std::nullopt);
    queue.Add(Sound("camera", SoundRole::Warning), kNow, std::nullopt);
    // Handed in 1 ms after the camera, so at kWait + 1 it has waited exactly kWait and is still
    // heard, while the camera is 1 ms over and dropped.
    queue.Add(Sound("traffic", SoundRole::Notice), kNow + 1, std::nullopt);
    EXPECT_EQ(Heard(queue, kNow + CSoundQueue::kWait + 1), "traffic | approaching:stale camera:stale");

    queue.Add(Sound("approaching", SoundRole::Instruction, 2500), kNow, std::nullopt);
    // The latest start that still works: 500 + 2000 ms of speech ends at 2500, just as the
    // junction is reached.
    EXPECT_EQ(Heard(queue, kNow + 500), "approaching");

    // "Turn left, then bear right": its first junction 1 s ahead, the second 4 s: heard while it starts before the
    // first and ends before the second.
    const auto turnThenBear = [&]
    {
        auto sound = Sound("then", SoundRole::Instruction, 1000);
        sound->m_pInput->m_role.thenAt = kNow + 4000;
        return sound;
    };
    EXPECT_TRUE(queue.Add(turnThenBear(), kNow, std::nullopt).dropped.empty());
    // Starts at 900, before the first junction at 1000, and ends at 2900, before the second at
    // 4000.
    EXPECT_EQ(Heard(queue, kNow + 900), "then");
    queue.Add(turnThenBear(), kNow, std::nullopt);
    // Starting exactly at the first junction is already too late.
    EXPECT_EQ(Heard(queue, kNow + 1000), " | then:stale");
    // Add itself drops a sound that is too late on arrival, here with its first junction passed
    // and its end at 4001, after the second. It is reported in the result of Add and never reaches
    // Next.
    EXPECT_EQ(Drops(queue.Add(turnThenBear(), kNow + 2001, std::nullopt).dropped), "then:stale");

    // The first words of a new route only start before the last manoeuvre they say.
    EXPECT_TRUE(queue.Add(Sound("first", SoundRole::Instruction, 1000, 9), kNow, std::nullopt).dropped.empty());
    // Route 9 is new, so only the start counts: 999 is before the junction at 1000, although the
    // speech runs on to 2999. The same times on a known route would be stale.
    EXPECT_EQ(Heard(queue, kNow + 999), "first");
    // Another new route, but its junction is reached at kNow itself, so no start before it is
    // possible.
    EXPECT_EQ(Drops(queue.Add(Sound("late", SoundRole::Instruction, 0, 10), kNow, std::nullopt).dropped),
              "late:stale");
}

TEST(SoundQueue, ASoundOfAListingIsHeardInItsTurnHoweverItWaits)
{
    CSoundQueue queue;
    for (const char* name : {"first", "second"})
    {
        auto sound = Sound(name, SoundRole::Instruction, 2000);
        // Replaces the whole role that Sound had set, its route and junction time included. With
        // it the second sound does not push out the first, and a wait of ten times kWait makes
        // neither stale.
        sound->m_pInput->m_role = SoundRole::Listed();
        EXPECT_TRUE(queue.Add(sound, kNow, std::nullopt).dropped.empty());
    }
    EXPECT_EQ(Heard(queue, kNow + 10 * CSoundQueue::kWait), "first second");
}

TEST(SoundQueue, InstructionsWithoutARouteAreNeverANewRoute)
{
    CSoundQueue queue;
    queue.Add(Sound("traffic", SoundRole::Notice), kNow, std::nullopt);
    // Route 0 means no route: the queued notice stays and the notice being heard plays on, where
    // the first instruction of a new route would end both.
    const CSoundQueue::Added added =
        queue.Add(Sound("say", SoundRole::Instruction, SoundRole::kNever, 0), kNow, Hearing(SoundRole::Notice, 2000));
    EXPECT_TRUE(added.dropped.empty());
    EXPECT_FALSE(added.cut);
    // Clear reports in the order of arrival, not the order of hearing, in which the instruction
    // would come first.
    EXPECT_EQ(Drops(queue.Clear()), "traffic:cleared say:cleared");
    EXPECT_TRUE(queue.Empty());
}
}  // namespace
