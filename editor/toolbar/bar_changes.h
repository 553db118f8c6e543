#pragma once
// The bars show what the store's operations changed (view_changes.h): the
// pen on the attribute toolbar, the page's mode and speed in its lists, the
// message's on/off light and header on the buttons, the message number.
namespace orvex {

class ToolbarControls;
struct MessageStore;
struct ViewChanges;

void showBarChanges(ToolbarControls& toolbar, const MessageStore& store,
                    const ViewChanges& changes);

}  // namespace orvex
