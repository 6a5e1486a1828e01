#pragma once

#include <cstdint>
#include <optional>

// MemGetFreeRam's answer for the host's free physical memory in bytes (none when the host did not say):
// saturated to 32 bits, 32 MiB without an answer.
uint32_t FreeRamFromHost(std::optional<uint64_t> hostFreeBytes);
