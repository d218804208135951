/*
 * Hands the native host to the base layer and the module table to the loader.
 */
#include "client/client_layer.h"

namespace rpg::client {

ClientLayer::ClientLayer(NativeClient& host, std::filesystem::path content_root)
    : Layer(host), client_(host), loader_(client_modules(), std::move(content_root)) {}

}  // namespace rpg::client
