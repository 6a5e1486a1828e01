#include "PAL/Device/Internal/CpuInfoReader.h"

#include "PAL/Device/CLowDevice.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

namespace
{
// Name keys, the better first.
constexpr std::string_view kNameKeys[] = {"model name", "Hardware", "Processor"};

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void CopyName(std::string_view name, CCpuInfo& info)
{
    const size_t size = std::min(name.size(), sizeof(info.m_szName) - 1);
    std::memcpy(info.m_szName, name.data(), size);
    info.m_szName[size] = '\0';
}
}  // namespace

namespace CpuInfoReader
{
void Read(std::string_view procCpuInfo, CCpuInfo& info)
{
    uint32_t cores = 0;
    size_t nameRank = std::size(kNameKeys);
    while (!procCpuInfo.empty())
    {
        const size_t end = procCpuInfo.find('\n');
        const std::string_view line = procCpuInfo.substr(0, end);
        procCpuInfo.remove_prefix(end == std::string_view::npos ? procCpuInfo.size() : end + 1);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));

        if (key == "processor")
            ++cores;
        else if (key == "cpu MHz" && cores > 0 && cores <= std::size(info.m_dwCoreMHz))
        {
            double mhz = 0.0;
            if (std::from_chars(value.data(), value.data() + value.size(), mhz).ec == std::errc{} && mhz >= 0.0 &&
                mhz < 1e9)
                info.m_dwCoreMHz[cores - 1] = static_cast<uint32_t>(mhz + 0.5);
        }
        for (size_t rank = 0; rank < nameRank; ++rank)
        {
            if (key == kNameKeys[rank] && !value.empty())
            {
                CopyName(value, info);
                nameRank = rank;
            }
        }
    }
    if (cores > 0)
        info.m_dwCores = cores;
}
}  // namespace CpuInfoReader
