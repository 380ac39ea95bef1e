#pragma once

#include "login/LoginSettings.h"

class CommandLogin;

// Ties the login command's reply steps to the LOGIN scene (session open,
// login complete, the error tips, the register panel's login) and gives it
// the package name of the settings. Each hook acts only while a LOGIN scene
// is open. Call it once the root's command manager exists and before LOGIN
// opens: from KelvaroSetup::configureNet, or after the root is made.
void InstallLoginHooks(CommandLogin& command, const LoginSettings& settings);
// The same on the root's login command; false when there is none.
bool InstallLoginHooks(const LoginSettings& settings);
