/*
 * Narrows the calling thread's affinity mask to its first allowed core and puts the saved mask
 * back on destruction.
 */
#include "Support/Threads/OneCore.h"

#include <sched.h>

#include <stdexcept>

namespace MorvaTest
{
struct COneCore::Cores
{
    cpu_set_t set;
};

COneCore::COneCore() : m_before(std::make_unique<Cores>())
{
    CPU_ZERO(&m_before->set);
    if (sched_getaffinity(0, sizeof(m_before->set), &m_before->set) != 0)
        throw std::runtime_error("the cores of the thread cannot be read");
    for (int core = 0; core < CPU_SETSIZE; ++core)
    {
        if (!CPU_ISSET(core, &m_before->set))
            continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        if (sched_setaffinity(0, sizeof(one), &one) != 0)
            throw std::runtime_error("the thread cannot be held to one core");
        return;
    }
    throw std::runtime_error("the thread may run on no core");
}

COneCore::~COneCore()
{
    // A pid of 0 means the calling thread, so the object must be destroyed on the thread that made
    // it; threads started meanwhile keep their single core.
    sched_setaffinity(0, sizeof(m_before->set), &m_before->set);
}
}  // namespace MorvaTest
