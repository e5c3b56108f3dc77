/*
 * Keeps the installed host in a global pointer without owning it, so a host must stay alive for as
 * long as it is installed.
 */
#include "dialog/host.h"

#include <stdexcept>

#include "dialog/dialog.h"

namespace ohm {
namespace {
Host* g_host = nullptr;
}

void Host::RunOwnedModal(std::unique_ptr<CDialog> dialog) { dialog->DoModal(); }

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
