#include "dialog/host.h"

#include <stdexcept>

namespace ohm {
namespace {
Host* g_host = nullptr;
}

Host& GetHost() {
  if (g_host == nullptr) throw std::logic_error("no dialog host installed");
  return *g_host;
}

Host* TryGetHost() { return g_host; }

Host* SetHost(Host* host) {
  Host* previous = g_host;
  g_host = host;
  return previous;
}

}  // namespace ohm
