// Values kept across launches: plain values in the user defaults, the online tokens among the secrets.

#include "PAL/System/CLowSystem.h"

#include "PAL/System/CMorvaUserDefaults.h"
#include "PAL/System/CValueStore.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr std::string_view kKeyPrefix = "__MorvaNaviSDK__";
constexpr std::string_view kSecretKeys[] = {"Library::ESetting::OnlineAccessToken",
                                            "Library::ESetting::OnlineRefreshToken"};

bool IsSecret(const std::string& key)
{
    return std::find(std::begin(kSecretKeys), std::end(kSecretKeys), key) != std::end(kSecretKeys);
}

std::string FullKey(const std::string& key)
{
    return std::string(kKeyPrefix) + key;
}

void Store(CValueStore& store, const std::string& fullKey, const std::string& value)
{
    if (value.empty())
        store.Remove(fullKey);
    else
        store.Set(fullKey, value);
}
}  // namespace

void CLowSystem::SysSaveValue(const std::string& key, const std::string& value)
{
    const std::string fullKey = FullKey(key);
    const auto values = CMorvaUserDefaults::morvaUserDefaults();
    if (!IsSecret(key))
    {
        Store(*values, fullKey, value);
        return;
    }
    Store(*CMorvaUserDefaults::morvaSecrets(), fullKey, value);
    // A copy left in the plain values by an earlier release must not outlive the new secret.
    values->Remove(fullKey);
}

std::string CLowSystem::SysLoadValue(const std::string& key)
{
    const std::string fullKey = FullKey(key);
    const auto values = CMorvaUserDefaults::morvaUserDefaults();
    if (!IsSecret(key))
        return values->Get(fullKey).value_or(std::string{});

    const auto secrets = CMorvaUserDefaults::morvaSecrets();
    if (std::optional<std::string> secret = secrets->Get(fullKey))
        return *secret;
    // Earlier releases kept the tokens among the plain values: move them over once.
    std::optional<std::string> plain = values->Get(fullKey);
    if (plain && secrets->Set(fullKey, *plain))
        values->Remove(fullKey);
    return plain.value_or(std::string{});
}
