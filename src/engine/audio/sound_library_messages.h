// Linux's sound library writes its own complaints straight to the terminal when SDL looks for a sound card, before the
// game can say plainly that it has none. This sends them to the game's log instead, as detail behind --verbose.
#pragma once

namespace SoundLibraryMessages {

// Once, before the sound device is first opened.
void SendToLog();

}  // namespace SoundLibraryMessages
