/*
 * Gives tests a voice catalogue and control over what its server answers. The hidden state owns
 * the fixture and keeps the catalogue registered with the service locator for as long as it lives.
 */
#include "Interface/ObjC/Audio/VoiceCatalogVoices.h"

#include "Core/Audio/AudioServiceLocators.h"
#include "Interface/Core/Audio/VoiceCatalogFixture.h"
#include "Support/Interface/FixtureObject.h"

namespace InterfaceTest
{
struct CVoiceCatalogVoices::State : FixtureObject<VoiceCatalogFixture>
{
    State()
    {
        if (!HasFatalFailure())
            Morva::Audio::ProvideVoiceCatalog(m_catalog);
    }
    // The catalogue is withdrawn before the base class takes the fixture down.
    ~State() override { Morva::Audio::ProvideVoiceCatalog(nullptr); }

    using VoiceCatalogFixture::m_catalog;
    using VoiceCatalogFixture::m_server;
    using VoiceCatalogFixture::ServeVoiceList;
};

CVoiceCatalogVoices::CVoiceCatalogVoices() : m_state(std::make_unique<State>()) {}

CVoiceCatalogVoices::~CVoiceCatalogVoices() = default;

void CVoiceCatalogVoices::ServeVoiceList(const std::string& deRecFiles)
{
    m_state->ServeVoiceList(deRecFiles);
}

void CVoiceCatalogVoices::FailVoiceList()
{
    m_state->m_server.Serve("/c/api/list", MorvaTest::HttpReply::Answer(500, ""));
}

std::string CVoiceCatalogVoices::Speaking() const
{
    // An empty name means that the fixture has no catalogue.
    return m_state->m_catalog ? m_state->m_catalog->GetCurrentVoicePackage()->folderName : std::string();
}
}  // namespace InterfaceTest
