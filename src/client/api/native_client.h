// The native game client's interface, as the client layer relies on it.
#pragma once

#include "core/host.h"

namespace rpg::client {

// What the client layer asks of the native client beyond every host's services. The client
// loads its modules through its layer (ClientLayer::loader).
class NativeClient : public Host {};

}  // namespace rpg::client
