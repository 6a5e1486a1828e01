#pragma once

#include <memory>

class CValueStore;

// The process's stored values under the writable root: plain values in "Preferences", and secrets in an
// owner-only file of their own in "Keychain". Without a writable root they are kept in memory only.
class CMorvaUserDefaults
{
public:
    CMorvaUserDefaults() = delete;

    static constexpr const char* ValuesFile = "Preferences/com.morvamaps.sdk.json";
    static constexpr const char* SecretsFile = "Keychain/com.morvamaps.sdk.json";

    // Opened on first use, and again whenever the writable root changed.
    static std::shared_ptr<CValueStore> morvaUserDefaults();
    static std::shared_ptr<CValueStore> morvaSecrets();
};
