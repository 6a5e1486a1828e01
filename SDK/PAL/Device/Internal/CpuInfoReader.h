#pragma once

#include <string_view>

struct CCpuInfo;

namespace CpuInfoReader
{
// Fills the record from the text of /proc/cpuinfo: a core per "processor" entry, its "cpu MHz", and the
// processor's name from "model name", else "Hardware", else "Processor". Cores beyond the record's 32 rate
// entries are counted but not rated; what the text does not tell stays as it was.
void Read(std::string_view procCpuInfo, CCpuInfo& info);
}  // namespace CpuInfoReader
