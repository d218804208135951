// The client's layer object: its Env (design tables, store, layouts) and its host.
#pragma once

#include "client/api/native_client.h"
#include "core/layer.h"

namespace rpg {

class ClientLayer : public Layer {
 public:
  explicit ClientLayer(client::NativeClient& host) : Layer(host, Side::Client), client_(host) {}
  client::NativeClient& client() const noexcept { return client_; }

 private:
  client::NativeClient& client_;
};

}  // namespace rpg
