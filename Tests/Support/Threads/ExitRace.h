#pragma once

// What a test of the exit order needs: work that is still running when the process exits and then looks at a
// static object made after the owner of its thread (so destroyed before it, unless the owner stopped first).
// Each case runs in a fresh child process (death-test style "threadsafe"), so that its statics are made in the
// order it makes them; the child exits 0 when the work finished while the object was still there.
//
//   EXPECT_EXIT({ pool.Post("Late", 0, 0, MorvaTest::RunningAtExit); MorvaTest::ExitWhileRunning(); },
//               testing::ExitedWithCode(0), "");

namespace MorvaTest
{
// Marks itself entered, waits 300 ms and ends the process with code 3 when the late object is gone.
void RunningAtExit();
// Makes the late object, waits (up to 10 s, else code 4) until RunningAtExit has begun and calls exit(0).
[[noreturn]] void ExitWhileRunning();
}  // namespace MorvaTest
