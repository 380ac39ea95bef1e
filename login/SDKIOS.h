#pragma once

// Placeholder of the iOS bridge: nothing to do on this platform.
class SDKIOS {};
