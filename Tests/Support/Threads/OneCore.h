#pragma once

#include <memory>

namespace MorvaTest
{
// While it lives, the calling thread runs on one core, the first of those it may run on, and so does every thread
// it starts (a thread takes its starter's cores): an engine made meanwhile has all its threads take turns on that
// core, each stopped wherever the scheduler stops it, as on a loaded machine. The cores of before come back at the
// end.
//
//   {
//       MorvaTest::COneCore core;
//       DriveReplay::CDriveRun run(options);  // every engine thread on one core
//       ...
//   }
class COneCore
{
public:
    COneCore();
    ~COneCore();
    COneCore(const COneCore&) = delete;
    COneCore& operator=(const COneCore&) = delete;

private:
    struct Cores;
    std::unique_ptr<Cores> m_before;
};
}  // namespace MorvaTest
