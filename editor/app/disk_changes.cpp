#include "editor/app/disk_changes.h"

#include "editor/store/change_record.h"
#include "editor/store/edit_session.h"
#include "editor/store/message_list.h"

namespace orvex {

void showChangesFromDisk(EditSession& e) {
  if (!changedOnDiskOnly(e)) return;
  openMessage(e, e.store.currentMessage, e.store.editingHeader != 0);
}

}  // namespace orvex
