#pragma once

namespace Root
{
class CBaseObject;
}  // namespace Root

namespace Online
{
// Fills an online client's reflected settings from the section "Online" / name of the settings store; false, with
// every member as it was (the client's defaults), when the section cannot be read.
//
//   CIncidentsSettings settings;
//   if (!Online::LoadOnlineSection("Incidents", settings))
//       MORVA_LOG(Error) << "Unable to read Incidents service settings! Using default values";
bool LoadOnlineSection(const char* name, Root::CBaseObject& settings);
}  // namespace Online
