#include "sim/client.h"

#include "client/startup/startup.h"

namespace rpg::sim {

Client::Client(std::filesystem::path content_root)
    : layer_(std::make_unique<client::ClientLayer>(*this, std::move(content_root))) {}

Client::~Client() = default;

void Client::start() {
  layer_->require("script/main");
  client::main_initialize(*layer_);
}

}  // namespace rpg::sim
