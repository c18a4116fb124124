/*
 * Installs a handler that formats each ALSA error into one debug line of the log.
 */
#include "engine/audio/sound_library_messages.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/log.h"

namespace SoundLibraryMessages {
namespace {

void Forward(const char* file, int line, const char* function, int error, const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  // Cuts a message at 511 characters and always ends it with a null.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  // The message is passed as an argument, so braces in it are not read as format fields.
  Log::Debug("ALSA {}:{} ({}): {}{}{}", file, line, function, text, error ? ": " : "",
             error ? snd_strerror(error) : "");
}

}  // namespace

void SendToLog() { snd_lib_error_set_handler(Forward); }

}  // namespace SoundLibraryMessages
