#pragma once

namespace MorvaFuzz
{
// The settings root of the targets, relative: below the writable root of the fuzz roots.
constexpr const char* kSettingsRoot = "sdk";

// What the engine starts before a module reads its settings or data folders: the file roots, the class registry
// and the settings store on kSettingsRoot. Aborts when the registry cannot be completed.
void StartSettings();
}  // namespace MorvaFuzz
