#pragma once

// One voice as the public interface shows it: a recorded voice or a text-to-speech voice on the device, a package the
// content server offers, or both (an offered package that is installed). The voice catalogue makes every package,
// keeps one object per online package id and keeps its status current; an application only reads the fields.
//
//   for (const std::shared_ptr<Morva::Audio::VoicePackage>& voice : packages)
//       if (voice->status == Morva::Audio::VoicePackage::EStatus::NotInstalled)
//           catalog.InstallVoicePackage(voice);

#include <atomic>
#include <cstdint>
#include <string>

namespace Morva::Audio
{
class VoicePackage
{
public:
    enum class EGender : std::int32_t
    {
        Female = 0,
        Male = 1,
        Unknown = 2,
    };
    enum class EStatus : std::int32_t
    {
        // The installation query answered a state outside its range.
        Unknown = 0,
        // A text-to-speech voice of the device: it is neither installed nor uninstalled.
        SystemVoice = 1,
        Installed = 2,
        // Only offered by the server.
        NotInstalled = 3,
        // On the device, but some of its files missing or of another size than the server lists.
        UpdateAvailable = 4,
        Installing = 5,
        Uninstalling = 6,
    };

    virtual ~VoicePackage() = default;

    // The server's package id; for a voice known only on the device, its display name.
    std::string packageId;
    EGender gender = EGender::Unknown;
    std::string name;
    // The server's language code, or the device voice's language ISO code ("en-us").
    std::string language;
    // A text-to-speech voice of the device.
    bool systemVoice = false;
    // Bytes: the server's file sizes, or what the installed voice's folder holds.
    std::uint64_t sizeOnDisk = 0;
    // Written on the engine thread while the application reads it.
    std::atomic<EStatus> status{EStatus::Unknown};
    // The last item of the installed voice's folder; empty while the package is only offered.
    std::string folderName;
};
}  // namespace Morva::Audio
