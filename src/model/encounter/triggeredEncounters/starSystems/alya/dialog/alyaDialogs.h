#pragma once
// The conversations of Alya: Charlie's scan of the ruined research station (scanAlyaI), the
// Llaxon who hold the planet (llaxonAlyaI), the probe's report (probeAlyaI), and Mary, the
// station's surviving engineer (meetMary, then afterMeetingMary on every later hail).

namespace model::dialog {

// Registers scanAlyaI, llaxonAlyaI, probeAlyaI, meetMary and afterMeetingMary.
void registerAlyaDialogs();

}  // namespace model::dialog
