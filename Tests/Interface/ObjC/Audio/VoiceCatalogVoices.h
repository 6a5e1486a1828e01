#pragma once

#include <memory>
#include <string>

namespace InterfaceTest
{
// The public voice catalogue of the project's test voices, over a content server on the loopback, provided as the
// public context provides it once the framework runs; for the Objective-C tests, which cannot include the engine's
// futures. Failures of its making are the running test's.
class CVoiceCatalogVoices
{
public:
    CVoiceCatalogVoices();
    ~CVoiceCatalogVoices();
    CVoiceCatalogVoices(const CVoiceCatalogVoices&) = delete;
    CVoiceCatalogVoices& operator=(const CVoiceCatalogVoices&) = delete;

    // The server lists "de-rec" with these files, which is not on the device, and the recorded voice, which is.
    void ServeVoiceList(const std::string& deRecFiles);
    // The server answers its list with an error.
    void FailVoiceList();
    // The folder of the voice that speaks.
    std::string Speaking() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
}  // namespace InterfaceTest
