#pragma once
// What a click or a list choice on the message bar or the attribute toolbar
// does: the message list's moves, the sends, cut, copy and paste, header
// editing, alignment, flashing, and the speed, mode, size and zoom lists.
// The pop-up panels' buttons (colours, fonts, animations) are not on the
// bars and come with the panels.
#include <cstdint>

namespace orvex {

struct SignSession;
class ToolbarControls;

void barCommand(SignSession& session, ToolbarControls& toolbar, std::int32_t id);

}  // namespace orvex
