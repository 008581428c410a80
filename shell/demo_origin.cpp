/*
 * Every route to an origin ends in Fix, which does nothing once one is stored.
 */
#include "shell/demo_origin.h"

namespace zolt {

// A client area of 839 by 655 gives the point (279, 327).
Point DemoOriginOf(ClientSize client) { return {client.width / 3, client.height / 2}; }

void DemoOriginDecision::Resized(ClientSize client, bool maximised_state) {
  if (maximised_state && client != requested_) Fix(client);
}

void DemoOriginDecision::WaitOver(ClientSize client) { Fix(client); }

Point DemoOriginDecision::Origin(ClientSize client) {
  Fix(client);
  return *origin_;
}

void DemoOriginDecision::Fix(ClientSize client) {
  if (!origin_) origin_ = DemoOriginOf(client);
}

}  // namespace zolt
