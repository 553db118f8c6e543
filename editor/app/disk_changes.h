#pragma once
// Messages that another program (signtool from a cron job) changes while
// the editor is open: when the editor gets the focus back, the message on
// screen is loaded again if its file changed and the user has not changed
// it here. A message both changed is kept twice at its next save
// (saveBesideChangedFile).
namespace orvex {

struct EditSession;

void showChangesFromDisk(EditSession& session);

}  // namespace orvex
