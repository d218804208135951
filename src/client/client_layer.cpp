#include "client/client_layer.h"

namespace rpg {

ClientLayer::ClientLayer(client::NativeClient& host, std::filesystem::path content_root)
    : Layer(host, Side::Client), client_(host), loader_(client::client_modules(), std::move(content_root)) {}

}  // namespace rpg
